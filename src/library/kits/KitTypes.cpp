/*
 * Makes the kits' components and assets known to the engine's type registry, with one call for
 * each kit folder. The calls only name types and create no objects.
 */
#include "library/kits/KitTypes.h"

#include "engine/assets/Types.h"
#include "library/kits/components/ButtonAd.h"
#include "library/kits/components/DontDestroyObject.h"
#include "library/kits/components/InAppReward.h"
#include "library/kits/components/PinchZoom.h"
#include "library/kits/components/ScaleView.h"
#include "library/kits/cues/AudioConfigApplier.h"
#include "library/kits/cues/AudioCue.h"
#include "library/kits/cues/AudioCueOnEnter.h"
#include "library/kits/cues/SoundEmitter.h"
#include "library/kits/debug/CameraDetech.h"
#include "library/kits/debug/FPSDisplay.h"
#include "library/kits/debug/ToastMessage.h"
#include "library/kits/descriptors/GameSceneSO.h"
#include "library/kits/loading/BackgroundChange.h"
#include "library/kits/loading/CanvasTransition.h"
#include "library/kits/loading/ProgressBar.h"
#include "library/kits/pools/PoolInstaller.h"
#include "library/kits/pools/Poolable.h"
#include "library/kits/sharing/ShareScreenshootUsingFileProvider.h"

// The list is kept by hand, so a new type needs both its include above and a place in one of these
// calls.
void RegisterKitTypes() {
    using namespace MyLib;
    Types::Register<ProgressBar, CanvasTransition, BackgroundChange>();
    Types::Register<ToastMessage, FPSDisplay, CameraDetech>();
    // `AudioClipsGroup` is absent because it is neither an asset nor a component: `AudioCueSO`
    // reads it as part of its own fields. `AudioCueKey` is a plain run-time value without a
    // `Describe`.
    Types::Register<AudioConfigurationSO, AudioCueSO, AudioCueEventChannelSO, AudioCue, AudioCueOnEnter,
                    AudioConfigApplier, SoundEmitter>();
    Types::Register<GameSceneSO, GameplaySO, LocationSO, MenuSO, PersistentManagersSO, SceneSO>();
    Types::Register<Poolable, PoolObject, PoolSO, PoolInstaller>();
    Types::Register<ButtonAd, DontDestroyObject, InAppReward, PinchZoom, ScaleView>();
    Types::Register<ShareScreenshootUsingFileProvider>();
}
