#pragma once

#include <string>

#include "engine/assets/ActionList.h"
#include "library/MyMonoBehaviour.h"

class Canvas;
class ClipPlayer;

namespace MyLib {

class VoidEventChannelSO;

// Changes the scene behind an overlay on its own canvas.
class SceneTransition : public MyMonoBehaviour {
public:
    void Describe(Fields& fields) override;
    void Reset() override;

    // A positive duration replaces the stored one. Where the scene cannot be loaded, the open one stays, uncovered.
    void PerformTransitionAnim(const std::string& scene, float duration);
    // Ends a change. The overlay's animation calls it when it has played out.
    void SceneActive();
    void FindMainCam();

    // A change behind a plain colour instead.
    void PerformTransition() { PerformTransition(_scene); }
    void PerformTransition(const std::string& scene);

    Color color = Color32{235, 171, 189, 255}.ToColor();

private:
    // Run when the new scene starts to load, and when it is in.
    ActionList _fadeIn, _fadeOut;
    AssetRef<VoidEventChannelSO> _onLoadingDone;
    Ref<Canvas> _canvas;
    // The overlay, and the player of an animation that is made for a change of one second.
    Ref<Object> _transition;
    Ref<ClipPlayer> _anim;
    std::string _layerName = "UI";
    std::string _scene = "<Insert scene name>";
    float _duration = 1;
    bool _isFindMainCam = true;
};

}  // namespace MyLib
