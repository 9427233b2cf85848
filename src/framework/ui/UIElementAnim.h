#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

// An animation that a screen starts on one of its elements when it shows. On an inactive object it does nothing.
class UIElementAnim : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Show() = 0;
    virtual void Hide() = 0;

    float DurationShow() const { return _durationShow; }
    float DurationHide() const { return _durationHide; }
    Tween Tweener() const { return _tweener; }
    void SetTweener(Tween tweener) { _tweener = tweener; }

protected:
    void OnDisable() override { _tweener.Kill(); }
    // Jumps to `from` and goes to `to`, handing each value to `set`.
    void Animate(Vec3 from, Vec3 to, float duration, Ease ease, void (*set)(Object&, Vec3));

private:
    float _durationShow = 0.5f, _durationHide = 0.25f;
    Tween _tweener;
};

// Slides between two anchored positions.
class UIMove : public UIElementAnim {
public:
    void Describe(Fields& fields) override;
    void Show() override;
    void Hide() override;

    Vec3 HidePos() const { return _hidePos; }
    Vec3 ShowPos() const { return _showPos; }

private:
    Vec3 _hidePos{0}, _showPos{0};
    Ease _ease = Ease::Linear;
};

// Grows and shrinks between two scales.
class UIScale : public UIElementAnim {
public:
    void Describe(Fields& fields) override;
    void Show() override;
    void Hide() override;

    Vec3 HidePos() const { return _hidePos; }
    Vec3 ShowPos() const { return _showPos; }

private:
    Vec3 _hidePos{0}, _showPos{1};
    Ease _easeShow = Ease::OutBack, _easeHide = Ease::Linear;
};
