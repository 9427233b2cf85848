#include "engine/host/EngineTypes.h"

#include "engine/assets/SpawnPool.h"
#include "engine/assets/Types.h"

void RegisterEngineTypes() {
    Types::Register<SpawnPool>();

    // Drawing

    // UI

    // Geometry

    // Animation

    // Sound
}
