/*
 * Slides the body of the collection screen in on show and out to x = 2000 on hide, half a second
 * each way. The back button runs the given callback and then starts the slide out.
 */
#include "screens/pictures/ScreenCollection.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace {

constexpr float HiddenX = 2000, SlideSeconds = 0.5f;

Tween Slide(Object& body, float x) {
    // Stops the opposite slide, so that two tweens don't pull the body both ways.
    Tweens::Kill(body);
    return Tweens::AnchoredMoveX(body, x, SlideSeconds);
}

}  // namespace

void ScreenCollection::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields.Required("btnBack", btnBack);
    fields.Optional("tfitemPicture", tfitemPicture);
    fields.Optional("tfContainer", tfContainer);
    fields.Required("tfBodyContent", tfBodyContent);
    fields.Required("tfEmpty", tfEmpty);
}

void ScreenCollection::OnInit() {
    ScreenBase::OnInit();
    btnBack->onClick.Add(this, &ScreenCollection::OnClickBack);
    tfEmpty->SetActive(true);
    GenPictures();
}

void ScreenCollection::OnShow() {
    ScreenBase::OnShow();
    Slide(*tfBodyContent, 0);
}

void ScreenCollection::OnHide() {
    // The base hide waits for the end of the slide, or the screen would close before the movement
    // is seen.
    Slide(*tfBodyContent, HiddenX).OnComplete({this, [this] { ScreenBase::OnHide(); }});
}

ScreenCollection& ScreenCollection::SetCallbackOnHide(Callback<> action) {
    OnhideCallback = std::move(action);
    return *this;
}

void ScreenCollection::OnClickBack() {
    OnhideCallback();
    OnHide();
}
