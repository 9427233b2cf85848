#include "screens/flow/GameController.h"

#include "engine/core/Device.h"
#include "framework/audio/AudioManager.h"
#include "framework/catalogues/ModeAsset.h"
#include "framework/data/DataLevel.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataUser.h"
#include "screens/Screens.h"
#include "screens/flow/LevelController.h"
#include "screens/flow/ProgressRule.h"
#include "screens/ingame/ScreenInGame.h"
#include "screens/manager/UIManager.h"
#include "services/Static.h"
#include "services/ads/AdsManager.h"
#include "services/ads/InterstitialAdsLoop.h"
#include "services/analytics/AnalyticsManager.h"

void GameController::SelectMode(ModeType modeType) {
    const DataManager& data = DataManager::Instance();
    _currentMode = modeType;
    LevelContainer = {data.GetAsset<ModeAsset>()->GetLevelAssetByMode(modeType),
                      data.GetData<DataLevel>()->GetDataByMode(modeType)};
    if (!LevelContainer.LevelSave) throw ContentError("the theme " + EnumName(modeType) + " has no catalogue");
    StartGame();
    LoadLevel(LevelContainer.LevelSave->indexLevel);
    AnalyticsManager::Instance().LogEvent_SelectMode(EnumName(modeType));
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
    LevelContainer.LevelSave->UpdateCurrentLevel(level);
}

void GameController::NextLevel(int level) {
    const Callback<> enter(this, [this, level] {
        LoadLevel(level);
        AdsManager::Instance().HideMRec();
        UIManager::Instance().ShowScreen<ScreenInGame>();
    });
    try {
        AdsManager::Instance().ShowLoadingAOA(LevelChangeSeconds, enter);
    } catch (const std::exception& error) {
        enter();
        Log::Exception(error);
    }
}

void GameController::UpdateData() {
    IsPlay = false;
    Screens::User().UpdateData();
    ApplyProgressRule(LevelContainer);
    DataManager::Instance().GetData<DataLevel>()->SaveData();
}

void GameController::DestroyCurrentLevel() {
    LevelController::Instance().DestroyCurrentLevel();
    IsPlay = false;
}
