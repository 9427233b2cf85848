#pragma once

#include "framework/MonoSingleton.h"

// The place for a guided tutorial, with its two preferences. Its steps do nothing, and no scene places it.
class TutorialManager : public MonoSingleton<TutorialManager> {
public:
    static int TutorialConditionCount();
    static void SetTutorialConditionCount(int count);
    static bool IsTutorialShowed();
    static void SetIsTutorialShowed(bool isShowed);

    // At every won level.
    static void ProcessCondition() {}
    void TriggerIfCanShowTutorial() {}
    void CompleteTutorial() {}
};
