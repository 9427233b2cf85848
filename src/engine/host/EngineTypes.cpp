#include "engine/host/EngineTypes.h"

#include "engine/assets/SpawnPool.h"
#include "engine/assets/Types.h"
#include "engine/render/Camera.h"
#include "engine/render/FastLineRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

void RegisterEngineTypes() {
    Types::Register<SpawnPool>();

    // Drawing
    Types::Register<Camera, Material, SpriteRenderer, SpriteMask, MeshFilter, MeshRenderer, LineRenderer,
                    FastLineRenderer, ParticleSystem>();

    // UI

    // Geometry

    // Animation

    // Sound
}
