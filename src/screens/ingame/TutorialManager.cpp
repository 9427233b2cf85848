/*
 * Ties the tutorial's optional objects to content and keeps its counter and its shown flag in
 * preferences.
 */
#include "screens/ingame/TutorialManager.h"

#include "engine/assets/Fields.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Image.h"

namespace {

constexpr const char* CountKey = "TUTORIAL_KEY";
constexpr const char* ShowedKey = "TUTORIAL_SHOWED";

}  // namespace

void TutorialManager::Describe(Fields& fields) {
    fields.Optional("Mask", Mask);
    fields.Optional("Hand", Hand);
    fields.Optional("mask", mask);
    fields.Optional("hand", hand);
    fields.Optional("MaskColor", MaskColor);
}

int TutorialManager::TutorialConditionCount() { return Prefs().GetInt(CountKey); }

void TutorialManager::SetTutorialConditionCount(int count) { Prefs().SetInt(CountKey, count); }

// The flag is stored as text: a missing key falls back to "False", and only an exact "True" counts
// as shown.
bool TutorialManager::IsTutorialShowed() { return Prefs().GetString(ShowedKey, "False") == "True"; }

void TutorialManager::SetIsTutorialShowed(bool isShowed) { Prefs().SetString(ShowedKey, isShowed ? "True" : "False"); }
