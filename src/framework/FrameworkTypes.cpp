/*
 * Registers the framework's own classes with the engine's type registry, in batches by area.
 * Nothing here runs by itself, so the function has to be called before anything relies on these
 * types being registered.
 */
#include "framework/FrameworkTypes.h"

#include "engine/assets/Types.h"
#include "framework/Master.h"
#include "framework/audio/AudioAsset.h"
#include "framework/audio/AudioManager.h"
#include "framework/catalogues/CongratsAsset.h"
#include "framework/catalogues/CustomerAsset.h"
#include "framework/catalogues/ModeAsset.h"
#include "framework/catalogues/PaintingPictureAsset.h"
#include "framework/catalogues/SkinAsset.h"
#include "framework/data/DataCurrency.h"
#include "framework/data/DataLevel.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataUser.h"
#include "framework/pool/AutoDespawn.h"
#include "framework/pool/ColoredParticleSystem.h"
#include "framework/pool/PoolAsset.h"
#include "framework/pool/PoolManager.h"
#include "framework/ui/AudioClick.h"
#include "framework/ui/ButtonAnim.h"
#include "framework/ui/ItemEmoji.h"
#include "framework/ui/ScalerOnEnable.h"
#include "framework/ui/TextAnimLoop.h"
#include "framework/ui/UIElementAnim.h"

void RegisterFrameworkTypes() {
    Types::Register<Master, AudioManager, AudioAsset>();
    Types::Register<DataManager, DataUser, DataLevel, DataCurrency>();
    // `LevelAsset` has no include under its own name; it arrives through another header above, so
    // an include that looks unused may still be needed.
    Types::Register<ModeAsset, LevelAsset, SkinAsset, PaintingPictureAsset, CustomerAsset, CongratsAsset>();
    Types::Register<PoolManager, PoolAsset, PoolElement, AutoDespawn, ColoredParticleSystem>();
    // `UIMove` and `UIScale` likewise come from a header with a different name.
    Types::Register<UIMove, UIScale, ScalerOnEnable, AudioClick, ButtonAnim, TextAnimLoop, ItemEmoji>();
}
