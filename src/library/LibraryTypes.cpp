/*
 * Hands the library's component and asset types to the engine's type registry in one call, grouped
 * by area: event channels, sound, scenes, settings, popups and records.
 */
#include "library/LibraryTypes.h"

#include "engine/assets/Types.h"
#include "library/events/ValueEventChannels.h"
#include "library/kits/records/GameSettings.h"
#include "library/popups/Panel.h"
#include "library/popups/PlayPopup.h"
#include "library/popups/PopupOpener.h"
#include "library/popups/PopupSO.h"
#include "library/scenes/SceneTransition.h"
#include "library/scenes/SharedUIManager.h"
#include "library/settings/Settings.h"
#include "library/settings/SettingsManager.h"
#include "library/sound/AudioManager.h"

// The using directive stays inside the body, so the names of `MyLib` do not spill into the rest of
// the file.
void RegisterLibraryTypes() {
    using namespace MyLib;
    // The channels differ in the value that they carry.
    Types::Register<VoidEventChannelSO, BoolEventChannelSO, IntEventChannelSO, FloatEventChannelSO,
                    StringEventChannelSO, Vector2EventChannelSO, Vector3EventChannelSO, GameObjectEventChannelSO,
                    ChoseAnswerEventChannel>();
    Types::Register<SoundSO, MusicSO, AudioManager>();
    Types::Register<SharedUIManager, SceneTransition>();
    Types::Register<SettingsManager, Settings>();
    Types::Register<Panel, Popup, PlayPopup, PopupOpener, PopupSO>();
    Types::Register<GameSettings>();
}
