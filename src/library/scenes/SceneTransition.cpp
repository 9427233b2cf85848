#include "library/scenes/SceneTransition.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Canvas.h"
#include "library/events/EventChannels.h"
#include "library/scenes/Transition.h"

namespace MyLib {

void SceneTransition::Describe(Fields& fields) {
    fields.Optional("_fadeIn", _fadeIn);
    fields.Optional("_fadeOut", _fadeOut);
    fields.Optional("_onLoadingDone", _onLoadingDone);
    fields.Required("_canvas", _canvas);
    fields.Required("_transition", _transition);
    fields.Required("_anim", _anim);
    fields.Optional("_layerName", _layerName);
    fields.Optional("_scene", _scene);
    fields.Optional("_duration", _duration);
    fields.Optional("_isFindMainCam", _isFindMainCam);
    fields.Optional("color", color);
    fields.Action("SceneActive", {this, &SceneTransition::SceneActive});
    fields.Action("PerformTransition", {this, [this] { PerformTransition(); }});
}

void SceneTransition::Reset() {
    MyMonoBehaviour::Reset();
    _canvas = GetObject().Get<Canvas>();
}

void SceneTransition::PerformTransitionAnim(const std::string& scene, float duration) {
    if (duration > 0) _duration = duration;
    // The last change may still be uncovering the screen, so its animation starts afresh.
    _transition->SetActive(false);
    _transition->SetActive(true);
    _anim->speed = 1 / _duration;

    const Callback<> fadeIn{this, [this] { _fadeIn.Invoke(); }}, fadeOut{this, [this] { _fadeOut.Invoke(); }};
    if (!Transition::LoadLevel(scene, _duration, true, fadeIn, fadeOut)) _transition->SetActive(false);
}

void SceneTransition::SceneActive() {
    _transition->SetActive(false);
    if (_onLoadingDone) _onLoadingDone->RaiseEvent();
    FindMainCam();
}

void SceneTransition::FindMainCam() {
    if (!_isFindMainCam || _canvas->camera) return;
    _canvas->camera = Camera::Main();
    _canvas->sortingLayer = _layerName;
}

void SceneTransition::PerformTransition(const std::string& scene) { Transition::LoadLevel(scene, _duration, color); }

}  // namespace MyLib
