#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "services/Service.h"

class Button;
class Canvas;
class CanvasGroup;

namespace Trelk::Rate {

// The five-star prompt that slides up after a completed level, at most once for each install.
class RateManager : public Service<RateManager> {
public:
    static RateManager& I() { return Instance(); }
    // Raised when the panel has slid out.
    static CallbackList<>& OnHide();

    // These three are saved: dismissed once, given five stars, and the levels completed.
    static bool IsCallShowRate();
    static void SetIsCallShowRate(bool value);
    static bool IsRated();
    static void SetIsRated(bool value);
    static int CountCallRate();
    static void SetCountCallRate(int value);

    void Describe(Fields& fields) override;

    // Up, or sliding in.
    bool IsShow() const { return isShow; }
    // Counts a completed level, and shows the panel when it is due.
    void CheckShowRate();
    bool CanShowRating() const;
    bool ShowPopupWithLevelCondition(int curLevel, int intervalLevelShow);
    void ShowPopup();
    void HidePopup();

    // 0 is the first star.
    void OnStarClick(int value);
    void RateAndReview();
    Routine LaunchReview();

private:
    void OnCreate() override { BecomeInstance(); }
    void OnFirstFrame() override;
    void OnDestroy() override;

    void OnHidden();
    void ShowFeedback();
    void SetSubmitReady(bool isReady);
    void LightStars(int count);
    // A forced request that fails opens the store's page.
    Routine RequestReview(bool isForced);

    std::vector<Ref<Object>> starsOn;
    Ref<Object> starRow, feedbackObj, titleObject, container, topPoint;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    Ref<Button> btnBackdrop;
    Ref<Object> objSubmitGray, objSubmitGreen;

    bool isShow = false, showFB = false;
    Sequence sequence1, sequence2;
    std::optional<std::string> reviewInfo;
    RoutineHandle startUpRequest;
};

}  // namespace Trelk::Rate
