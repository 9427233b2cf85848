/*
 * Runs the drawing mode from the choice of a theme to the move past a finished level. A theme is
 * started by storing its mode and container, preparing the device, ads and sound, and then loading
 * a level through `LevelController`. When a level ends, `UpdateData` credits it in the theme's
 * save record, from which the next level is read. A request made in another scene waits in an
 * app-wide slot until `StartRequestedLevel` takes it.
 */
#include "screens/flow/GameController.h"

#include <fmt/core.h>

#include "engine/core/Device.h"
#include "engine/storage/Storage.h"
#include "framework/audio/AudioManager.h"
#include "framework/catalogues/ModeAsset.h"
#include "framework/data/DataLevel.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataUser.h"
#include "library/PrefManager.h"
#include "library/scenes/SharedUIManager.h"
#include "screens/SceneNames.h"
#include "screens/Screens.h"
#include "screens/flow/LevelController.h"
#include "screens/flow/ProgressRule.h"
#include "screens/ingame/ScreenInGame.h"
#include "screens/manager/UIManager.h"
#include "services/Static.h"
#include "services/ads/AdsManager.h"
#include "services/ads/InterstitialAdsLoop.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

// Lives in an `AppSlot`, where the scene that asks leaves it for the drawing scene.
struct LevelRequest {
    ModeType theme;
    int level;
};

// The progress record knows only the frontier, so a level finished ahead of it has a preference of its own.
std::string FinishedAheadKey(ModeType theme, int level) {
    // Theme TOLVANE and level 7 give `FinishedAhead_TOLVANE_7`. The key is stored on the device,
    // so changing this format or an enumerator's name loses the marks already saved.
    return fmt::format("FinishedAhead_{}_{}", EnumName(theme), level);
}

}  // namespace

LevelContainer GameController::ContainerOf(ModeType modeType) {
    const DataManager& data = DataManager::Instance();
    const ::LevelContainer container{data.GetAsset<ModeAsset>()->GetLevelAssetByMode(modeType),
                                     data.GetData<DataLevel>()->GetDataByMode(modeType)};
    // Callers use `LevelSave` without a check of their own, so a theme lacking its save record has
    // to stop here.
    if (!container.LevelSave) throw ContentError("the theme " + EnumName(modeType) + " has no catalogue");
    return container;
}

bool GameController::HasFinished(ModeType modeType, int level) {
    // With the frontier at 5, levels 0 to 4 count as finished by the first test; level 5 and above
    // need their own mark.
    return level < ContainerOf(modeType).LevelSave->indexLevel ||
           MyLib::PrefManager::GetBool(FinishedAheadKey(modeType, level));
}

void GameController::RequestLevel(ModeType modeType, int level) {
    AppSlot<std::optional<LevelRequest>>() = {modeType, level};
    MyLib::SharedUIManager::Instance()->LoadScene(SceneNames::Drawing, 0);
}

bool GameController::StartRequestedLevel() {
    // The slot is emptied as it is read, so a request starts one level and a later call answers
    // false.
    const auto request = std::exchange(AppSlot<std::optional<LevelRequest>>(), std::nullopt);
    if (request) Instance().StartTheme(request->theme, request->level);
    return request.has_value();
}

void GameController::SelectMode(ModeType modeType) {
    // In a finished theme the frontier equals the number of levels, and `LoadLevel` turns that
    // into level 0.
    StartTheme(modeType, ContainerOf(modeType).LevelSave->indexLevel);
    AnalyticsManager::Instance().LogEvent_SelectMode(EnumName(modeType));
}

void GameController::StartTheme(ModeType modeType, int level) {
    _currentMode = modeType;
    // Must come before `LoadLevel`, which reads the container to find its level.
    LevelContainer = ContainerOf(modeType);
    StartGame();
    LoadLevel(level);
}

void GameController::StartGame() {
    Device::Current().multiTouch = false;
    Static::SetIsInGame(true);
    AdsManager::Instance().InterstitialLoop().Show();
    AudioManager::Instance().StopMusic();
}

void GameController::LoadLevel(int level) {
    if (level >= LevelContainer.GetTotalLevel()) level = 0;
    LevelController::Instance().InitLevel(LevelContainer, level);
    // `currentLevel` is what `UpdateData` later credits, so it has to name the level just loaded.
    LevelContainer.LevelSave->UpdateCurrentLevel(level);
}

void GameController::NextLevel(int level) {
    // Captures the level by value because the overlay may run this after `NextLevel` has returned.
    const Callback<> enter(this, [this, level] {
        LoadLevel(level);
        AdsManager::Instance().HideMRec();
        UIManager::Instance().ShowScreen<ScreenInGame>();
    });
    try {
        AdsManager::Instance().ShowLoadingAOA(LevelChangeSeconds, enter);
    } catch (const std::exception& error) {
        // If the overlay throws, the player still reaches the next level, without the wait.
        enter();
        Log::Exception(error);
    }
}

void GameController::UpdateData() {
    IsPlay = false;
    Screens::User().UpdateData();
    // Read before the progress rule runs, because the rule overwrites `currentLevel` with the next
    // level.
    const int finished = LevelContainer.LevelSave->currentLevel;
    ApplyProgressRule(LevelContainer);
    // The rule has already moved the frontier if it could. A win at frontier 3 makes it 4, so
    // level 3 needs no mark; a win at level 7 leaves it at 3, so 7 gets one.
    if (!HasFinished(_currentMode, finished)) {
        MyLib::PrefManager::SetBool(FinishedAheadKey(_currentMode, finished), true);
    }
    DataManager::Instance().GetData<DataLevel>()->SaveData();
    // This frame shows the panel before its own commit comes.
    Storage::Commit();
}

void GameController::DestroyCurrentLevel() {
    LevelController::Instance().DestroyCurrentLevel();
    IsPlay = false;
}

void GameController::LoadPictureLevel(const PaintingPictureContent& content) {
    UIManager::Instance().GetScreen<ScreenInGame>()->ResetButtonConfirmPaint();
    DestroyCurrentLevel();
    LevelController::Instance().LoadPicture(content);
}
