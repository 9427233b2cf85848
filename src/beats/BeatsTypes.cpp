#include "beats/BeatsTypes.h"

#include "beats/GameController.h"
#include "beats/bar/BottomBar.h"
#include "beats/bar/VunkelIcon.h"
#include "beats/panel/PanelGameplay.h"
#include "beats/panel/Timer.h"
#include "beats/stage/BeatPulse.h"
#include "beats/stage/SlotLook.h"
#include "beats/stage/VunkelPosition.h"
#include "engine/assets/Types.h"

void RegisterBeatsTypes() {
    using namespace VunkelBeats;
    Types::Register<VunkelBeats::GameController, VunkelIconSO>();
    Types::Register<VunkelPosition, SlotLook, BeatPulse>();
    Types::Register<BottomBar, VunkelIcon>();
    Types::Register<PanelGameplay, Timer>();
}
