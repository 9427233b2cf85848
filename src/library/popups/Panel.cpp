#include "library/popups/Panel.h"

#include "engine/ui/Canvas.h"

namespace MyLib {

void Panel::Describe(Fields& fields) {
    fields.Optional("_onShow", _onShow);
    fields.Optional("_onHide", _onHide);
    fields.Optional("_isShow", _isShow);
    fields.Optional("_isHide", _isHide);
}

Canvas& Panel::_canvas() const { return GetObject().Require<Canvas>(); }
CanvasGroup& Panel::_canvasGroup() const { return GetObject().Require<CanvasGroup>(); }

void Panel::Show(const Callback<>& callBack) {
    if (_isShow) return;
    OnShow(callBack);
    _onShow.Invoke();
}

void Panel::Hide(const Callback<>& callBack) {
    if (_isHide) return;
    OnHide(callBack);
    _onHide.Invoke();
}

void Panel::OnShow(const Callback<>& callBack) { SetShown(true, callBack); }
void Panel::OnHide(const Callback<>& callBack) { SetShown(false, callBack); }

void Panel::SetShown(bool isShown, const Callback<>& callBack) {
    _isShow = isShown;
    _isHide = !isShown;
    _canvas().SetEnabled(isShown);
    _canvasGroup().alpha = isShown ? 1 : 0;
    callBack();
}

void PanelDict::ShowOnly(const std::string& typeName) const {
    (*this)[typeName]->Show();
    for (const auto& [name, panel] : *this) {
        if (name != typeName) panel->Hide();
    }
}

}  // namespace MyLib

void Codec<MyLib::PanelDict>::Remap(MyLib::PanelDict& panels, const CopyMap& copies) {
    panels.BeforeSave();
    Fields::Of(panels).Remap(copies);
    panels.AfterLoad();
}
