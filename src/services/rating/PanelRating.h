#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"

class Button;
class Sprite;

// A rating panel in two steps, stars and then feedback, for a scene that wants one. The game itself uses `RateManager`.
class PanelRating : public Component {
public:
    // These two are saved: offered once, and rated or refused for good.
    static bool IsCallShowRate();
    static void SetIsCallShowRate(bool value);
    static bool IsRated();
    static void SetIsRated(bool value);

    void Describe(Fields& fields) override;

    // Whether the player is still to be asked.
    bool ShowIfSatisfiedCondition(int level, bool isShowImmediate);
    bool ShowIfSatisfiedCondition(bool isShowImmediate);
    void Show();
    void Hide() { GetObject().SetActive(false); }
    // 0 is the first star.
    void RateForUs(int rateCount);

private:
    void OnCreate() override;
    void RateForGood();
    void HideForGood();
    void SetStar(std::size_t index, const AssetRef<Sprite>& sprite);
    void ClearStars();
    Routine Choose(int rateCount);
    Routine Rate(int rateCount);

    bool _isForceRateWhenSelect5Star = true;
    Ref<Object> _step1, _step2;
    std::vector<Ref<Button>> _btnArray;
    AssetRef<Sprite> _goldStar, _silverStar;
    Ref<Button> _btnRate, _btnLater, _btnNever, _btnNoThanks, _btnGiveFeedback;
    int _rateCount = 0;
    RoutineHandle choosing;
};
