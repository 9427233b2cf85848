#pragma once

#include "framework/MonoSingleton.h"

class Image;

// The place for a guided tutorial, with its two preferences. Its steps do nothing, and no scene places it.
class TutorialManager : public MonoSingleton<TutorialManager> {
public:
    void Describe(Fields& fields) override;

    static int TutorialConditionCount();
    static void SetTutorialConditionCount(int count);
    static bool IsTutorialShowed();
    static void SetIsTutorialShowed(bool isShowed);

    // At every won level.
    static void ProcessCondition() {}
    static void TriggerIfCanShowTutorial() {}
    static void CompleteTutorial() {}

    // For a spotlight and a pointing hand. Nothing reads them.
    Ref<Object> Mask, Hand, mask, hand;
    Ref<Image> MaskColor;
};
