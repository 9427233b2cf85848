#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "screens/manager/PopupBase.h"

class Button;
class Image;
class Sprite;

// A row of stars; the fifth leads to the store. Stars and ratings count from 0.
class RateUs : public PopupBase {
public:
    void Describe(Fields& fields) override;
    void OnShow() override;

    // Runs once, after a rating has closed the popup.
    void CallbackHide(Callback<> callback) { actionCallback = std::move(callback); }
    // Fills the stars one by one, and then rates.
    void OnChooseStar(int star);
    void RateForUs(int rating);

private:
    void OnFirstFrame() override;
    void OnClickRate();
    Routine FillStars();
    Routine Rate(int rating);

    std::vector<Ref<Button>> btnArray;
    std::vector<Ref<Image>> imgArray;
    AssetRef<Sprite> goldStar, silverStar;
    Ref<Object> inputGO;
    Ref<Button> btnClose, btnRate;
    std::string androidId, iosId;
    int rateCount = 0;
    Callback<> actionCallback;
};
