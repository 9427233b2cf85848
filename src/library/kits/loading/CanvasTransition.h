#pragma once

#include "library/MyMonoBehaviour.h"

class Canvas;

namespace MyLib {

// A canvas that outlives the scene, fades its image in and out once, and removes itself.
class CanvasTransition : public MyMonoBehaviour {
public:
    Canvas& loaderCanvas() const;
    // Fades in, holds and fades out, each for half of the duration.
    Routine TransitionScene(float duration);

private:
    void OnCreate() override { GetObject().KeepAcrossScenes(); }
    void OnFirstFrame() override;
};

}  // namespace MyLib
