/*
 * Tweens a vector between two ends and hands each value to a plain setter function. The derived
 * types choose the ends, duration, ease and setter, while `Animate` does the work and keeps the
 * tween, which the base kills on disable.
 */
#include "framework/ui/UIElementAnim.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"

namespace {

void SetAnchoredPosition(Object& object, Vec3 position) {
    // The local position brings in z. The anchored position comes second, so it has the last word
    // on x and y.
    object.SetLocalPosition(position);
    object.SetAnchoredPosition(Vec2(position));
}

void SetScale(Object& object, Vec3 scale) { object.SetLocalScale(scale); }

}  // namespace

void UIElementAnim::Describe(Fields& fields) {
    fields.Optional("_durationShow", _durationShow);
    fields.Optional("_durationHide", _durationHide);
}

void UIElementAnim::Animate(Vec3 from, Vec3 to, float duration, Ease ease, void (*set)(Object&, Vec3)) {
    Object& object = GetObject();
    // Checked before the jump to `from`, so an inactive object also keeps its present value.
    if (!object.IsActiveInTree()) return;
    const auto start = [from] { return from; };
    const auto apply = [&object, set](Vec3 value) { set(object, value); };
    // Shows the first value now, without waiting for the tween's first update.
    apply(from);
    _tweener = Tweens::To(object, start, apply, to, duration).SetEase(ease);
}

void UIMove::Describe(Fields& fields) {
    UIElementAnim::Describe(fields);
    fields.Optional("_hidePos", _hidePos);
    fields.Optional("_showPos", _showPos);
    fields.Optional("_ease", _ease);
}

void UIMove::Show() { Animate(_hidePos, _showPos, DurationShow(), _ease, SetAnchoredPosition); }
// Starts from the full show position, even if `Show` was still on its way there.
void UIMove::Hide() { Animate(_showPos, _hidePos, DurationHide(), _ease, SetAnchoredPosition); }

void UIScale::Describe(Fields& fields) {
    UIElementAnim::Describe(fields);
    fields.Optional("_hidePos", _hidePos);
    fields.Optional("_showPos", _showPos);
    fields.Optional("_easeShow", _easeShow);
    fields.Optional("_easeHide", _easeHide);
}

void UIScale::Show() { Animate(_hidePos, _showPos, DurationShow(), _easeShow, SetScale); }
void UIScale::Hide() { Animate(_showPos, _hidePos, DurationHide(), _easeHide, SetScale); }
