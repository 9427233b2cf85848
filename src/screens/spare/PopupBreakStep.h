#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "screens/manager/PopupBase.h"

class Image;
class Sprite;
class Text;

// A break, with one of its notice pictures at random. Content binds its button to "OnClickNext".
class PopupBreakStep : public PopupBase {
public:
    void Describe(Fields& fields) override;
    void OnShow() override;

    // Runs once, at the button's next tap.
    void SetCallback(Callback<> callback) { actionClosePopup = std::move(callback); }
    void OnClickNext();

private:
    std::vector<AssetRef<Sprite>> listNoti;
    std::vector<std::string> listTitle, listMessages;
    Ref<Text> tmpTitle, tmpMessage;
    Ref<Image> imgNoti;
    Callback<> actionClosePopup;
};
