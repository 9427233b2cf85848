/*
 * Registers the kits first, through their own function, and then the toolbox types, the drawing
 * prototypes, the debug and test components and the simple screens. The grouping is only for the
 * reader.
 */
#include "screens/spare/SpareTypes.h"

#include "drawing/prototypes/BasePaint.h"
#include "drawing/prototypes/PathCreater.h"
#include "drawing/prototypes/PathDrawer.h"
#include "drawing/prototypes/Player.h"
#include "engine/assets/Types.h"
#include "framework/toolbox/assets/EmojiAsset.h"
#include "framework/toolbox/assets/InGameAsset.h"
#include "framework/toolbox/components/EventDispatcher.h"
#include "framework/toolbox/components/FPSDisplay.h"
#include "framework/toolbox/components/FlashManager.h"
#include "framework/toolbox/components/RotateByDrag.h"
#include "framework/toolbox/components/SpawnInCircle.h"
#include "library/kits/KitTypes.h"
#include "screens/spare/PopupBreakStep.h"
#include "screens/spare/PopupCheat.h"
#include "screens/spare/RateUs.h"
#include "screens/spare/SimpleScreens.h"
#include "screens/spare/TestEverything.h"
#include "screens/spare/UICheat.h"

void RegisterSpareTypes() {
    RegisterKitTypes();
    // A new spare type needs its header included above and its name in one of these lists. Headers
    // alone register nothing, and content could not then name the type.
    Types::Register<EmojiAsset, InGameAsset, EventDispatcher, FlashManager, FPSDisplay, RotateByDrag, SpawnInCircle>();
    Types::Register<PathDrawer, PathCreater, Player, BasePaint>();
    Types::Register<PopupCheat, UICheat, RateUs, PopupBreakStep, TestEverything>();
    Types::Register<ScreenHome, PopupWin, PopupLose, ScreenIngameAlphabet>();
}
