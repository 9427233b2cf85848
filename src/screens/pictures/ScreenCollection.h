#pragma once

#include "screens/manager/ScreenBase.h"

class Button;
struct CollectionItem;

// The player's collection, which slides in from the right. It makes no cells, and so always shows its empty notice.
class ScreenCollection : public ScreenBase {
public:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    void GenPictures() {}
    void UpdatePictures(const CollectionItem& /*item*/) {}
    // Runs at every tap on the back button.
    ScreenCollection& SetCallbackOnHide(Callback<> action);

private:
    void OnClickBack();

    Ref<Button> btnBack;
    Ref<Object> tfitemPicture, tfContainer, tfBodyContent, tfEmpty;
    Callback<> OnhideCallback;
};
