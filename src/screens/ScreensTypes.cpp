/*
 * Registers the component classes of the screens with the engine's type registry, through one
 * function built from variadic `Types::Register` calls. The calls are grouped by the part of the
 * app their classes serve: the manager with its tabs, the level flow, loading, menus, the in-game
 * screen, level selection, pens and pictures. The list is kept by hand, so a new component needs
 * both its include above and its name in one of these calls.
 */
#include "screens/ScreensTypes.h"

#include "engine/assets/Types.h"
#include "screens/flow/GameController.h"
#include "screens/flow/LevelController.h"
#include "screens/flow/ScreensLevelHost.h"
#include "screens/ingame/ItemColor.h"
#include "screens/ingame/PopupColor.h"
#include "screens/ingame/PopupDetail.h"
#include "screens/ingame/PopupLevelComplete.h"
#include "screens/ingame/PopupPaintTUT.h"
#include "screens/ingame/ScreenInGame.h"
#include "screens/ingame/TutorialManager.h"
#include "screens/levels/ItemSelectLevelPaint.h"
#include "screens/levels/PopupTryUnlockLevel.h"
#include "screens/levels/ScreenSelectLevelPaint.h"
#include "screens/loading/LitmitFps.h"
#include "screens/loading/LoadingControl.h"
#include "screens/loading/LoadingListener.h"
#include "screens/loading/PenDropEffect.h"
#include "screens/loading/TextAnim.h"
#include "screens/manager/Tabs.h"
#include "screens/manager/UIManager.h"
#include "screens/menus/ButtonHome.h"
#include "screens/menus/ButtonSwapMode.h"
#include "screens/menus/PopupSetting.h"
#include "screens/menus/SceneHome.h"
#include "screens/menus/SceneSelectMode.h"
#include "screens/offline/PopupNointernet.h"
#include "screens/pens/ItemSkin.h"
#include "screens/pens/ScreenNewPen.h"
#include "screens/pens/ScreenSkin.h"
#include "screens/pictures/ItemPaintingLevel.h"
#include "screens/pictures/ItemPicture.h"
#include "screens/pictures/PopupDonePictureLevel.h"
#include "screens/pictures/PopupPictureDetail.h"
#include "screens/pictures/ScreenCollection.h"
#include "screens/pictures/ScreenInGamePaintingPicture.h"
#include "screens/pictures/ScreenPictureCards.h"
#include "screens/pictures/ScreensPictureHost.h"

void RegisterScreensTypes() {
    // The tab classes go in beside the manager, since their header lies in the same folder.
    Types::Register<UIManager, TabBase, TabToggle>();
    // `ScreensLevelHost` is registered like a component, though a level sees it through the
    // `LevelHost` interface.
    Types::Register<GameController, LevelController, ScreensLevelHost>();
    Types::Register<LoadingControl, LoadingListener, LitmitFps, PenDropEffect, TextAnim>();
    Types::Register<SceneHome, SceneSelectMode, PopupSetting, ButtonHome, ButtonSwapMode>();
    Types::Register<ScreenInGame, PopupColor, ItemColor, PopupDetail, PopupLevelComplete, PopupPaintTUT>();
    Types::Register<TutorialManager, PopupNointernet>();
    Types::Register<ScreenSelectLevelPaint, ItemSelectLevelPaint, PopupTryUnlockLevel>();
    Types::Register<ScreenSkin, ItemSkin, ScreenNewPen>();

    // The picture mode takes two calls: this one for playing a picture, the next for browsing
    // cards and the collection.
    Types::Register<ScreensPictureHost, ScreenInGamePaintingPicture, PopupDonePictureLevel>();
    Types::Register<ScreenPictureCards, ItemPaintingLevel, ScreenCollection, ItemPicture, PopupPictureDetail>();
}
