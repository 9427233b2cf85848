#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"

class Button;
class Sprite;

// The store's form of five stars. A review that is sent goes to the log.
class ReviewForm : public Component {
public:
    void Describe(Fields& fields) override;

    Callback<> onClosed;

private:
    void OnCreate() override;
    void Choose(std::size_t count);
    void Send();
    void Close();

    std::vector<Ref<Button>> stars;
    AssetRef<Sprite> litStar, unlitStar;
    Ref<Button> btnSend, btnClose;
    std::size_t chosenCount = 0;
};
