#include "Wayfinder.h"

#include <fmt/format.h>

#include <array>

#include "Ads.h"
#include "Session.h"
#include "Targets.h"
#include "engine/assets/Scenes.h"

namespace {

// Each leads one step nearer to a level. What lies on top comes first.
constexpr std::array WaysOn{"ConsentForm.btnAccept",
                            "ReviewForm.btnClose",
                            "RateManager@Close",
                            "PopupSetting._btnClose",
                            "PopupDetail.btnClose",
                            "PopupPaintTUT",
                            "PopupTryUnlockLevel.btnClose",
                            "ScreenSkin.btnBack",
                            "ScreenNewPen.btnNext",
                            "PopupLevelComplete.btnNext",
                            "ScreenSelectLevelPaint._btnBack",
                            "SceneSelectMode._btn1",
                            "SceneHome._btnDrawMode",
                            "PanelGameplay._btnHome"};
// It answers only while a level is open, uncovered and not yet won.
constexpr const char* SignOfLevel = "ScreenInGame.btnUndo";
constexpr double LookSeconds = 0.5;
// A level must stay for so many looks, as the last tap may still bring up an ad or a change of scene.
constexpr int CalmLooks = 3;
constexpr int MostLooks = 2 * Session::Patience / LookSeconds;

}  // namespace

void FindLevel(Session& session) {
    for (int looks = 0, calm = 0; calm < CalmLooks; ++looks) {
        if (looks == MostLooks) {
            throw std::runtime_error(fmt::format("a dead end in {}, showing \"{}\"", Scenes::ActiveName(),
                                                 fmt::join(VisibleTexts(), "\", \"")));
        }
        session.RunSeconds(LookSeconds);
        const bool hasMoved = CloseFullScreenAd(session) || TapFirstReachable(session, WaysOn);
        calm = !hasMoved && Target(SignOfLevel).IsReachable() ? calm + 1 : 0;
    }
}
