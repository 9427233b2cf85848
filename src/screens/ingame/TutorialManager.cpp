#include "screens/ingame/TutorialManager.h"

#include "engine/storage/Storage.h"

namespace {

constexpr const char* CountKey = "TUTORIAL_KEY";
constexpr const char* ShowedKey = "TUTORIAL_SHOWED";

}  // namespace

int TutorialManager::TutorialConditionCount() { return Prefs().GetInt(CountKey); }

void TutorialManager::SetTutorialConditionCount(int count) { Prefs().SetInt(CountKey, count); }

bool TutorialManager::IsTutorialShowed() { return Prefs().GetString(ShowedKey, "False") == "True"; }

void TutorialManager::SetIsTutorialShowed(bool isShowed) { Prefs().SetString(ShowedKey, isShowed ? "True" : "False"); }
