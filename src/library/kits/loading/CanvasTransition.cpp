#include "library/kits/loading/CanvasTransition.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace MyLib {

namespace {

constexpr float Duration = 1;

}  // namespace

Canvas& CanvasTransition::loaderCanvas() const { return GetObject().Require<Canvas>(); }

void CanvasTransition::OnFirstFrame() {
    MyMonoBehaviour::OnFirstFrame();
    Start(TransitionScene(Duration));
}

Routine CanvasTransition::TransitionScene(float duration) {
    const Ref<Image> image = loaderCanvas().GetObject().Require<Image>();
    const float half = duration / 2;
    for (const float end : {1.0f, 0.0f}) {
        for (float elapsed = 0; elapsed < half;) {
            elapsed += Time::Delta();
            image->SetAlpha(Lerp(1 - end, end, Clamp01(elapsed / half)));
            co_await NextFrame();
        }
        image->SetAlpha(end);
        if (end > 0) co_await GameSeconds(half);
    }
    co_await EndOfFrame();
    GetObject().Destroy();
}

}  // namespace MyLib
