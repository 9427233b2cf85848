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
constexpr int MostLooks = 2 * Session::Patience / LookSeconds;

// Goes one step on unless the goal is there.
bool LookFor(Session& session, const Target& goal) {
    session.RunSeconds(LookSeconds);
    if (goal.IsReachable()) return true;
    if (!CloseFullScreenAd(session)) TapFirstReachable(session, WaysOn);
    return false;
}

}  // namespace

void FindWay(Session& session, const Target& goal) {
    for (int looks = 0; !LookFor(session, goal); ++looks) {
        if (looks < MostLooks) continue;
        throw std::runtime_error(
            fmt::format("a dead end in {}, showing \"{}\"", Scenes::ActiveName(), fmt::join(VisibleTexts(), "\", \"")));
    }
}

void FindLevel(Session& session) { FindWay(session, Target(SignOfLevel)); }
