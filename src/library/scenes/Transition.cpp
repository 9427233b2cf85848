/*
 * Changes the scene in two ways, each driven by a coroutine on an object made for that change. One
 * loads the scene held back, waits in real time after the caller's `fadeIn`, then lets the scene
 * in and calls `fadeOut`. The other draws a plain overlay on its own canvas, and loads the scene
 * between the fade to full cover and the fade back. What carries a change is kept across scenes
 * and destroyed at the end; a failed load is logged, not thrown on.
 */
#include "library/scenes/Transition.h"

#include "engine/assets/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace MyLib {

namespace {

constexpr float PollSeconds = 0.01f;
constexpr int PlainColorSortingOrder = 1000;

// Null for a scene that cannot be loaded.
std::shared_ptr<SceneLoad> TryLoad(const std::string& sceneName) {
    try {
        return Scenes::Load(sceneName);
    } catch (const std::exception& error) {
        Log::Error("Cannot load the scene \"{}\": {}", sceneName, error.what());
        return nullptr;
    }
}

// Carries one held-back load across the change of scene, and then destroys its object.
class LoadSequence : public Component {
public:
    Routine Run(std::shared_ptr<SceneLoad> load, float duration, bool isShowLoading, Callback<> fadeIn,
                Callback<> fadeOut) {
        co_await RealSeconds(PollSeconds);
        if (isShowLoading) {
            fadeIn();
            // Cuts the wait to whole milliseconds: 1.2345 s gives 1234.5, then 1234, and so 1.234
            // s.
            co_await RealSeconds(std::trunc(duration * 1000) / 1000);
        }
        // Lifts the hold that `LoadLevel` set; the loop then polls, so that `fadeOut` does not run
        // before the load is done.
        load->allowActivation = true;
        while (!load->IsDone()) co_await RealSeconds(PollSeconds);
        GetObject().Destroy();
        if (isShowLoading) fadeOut();
    }
};

}  // namespace

bool Transition::LoadLevel(const std::string& sceneName, float duration, bool isShowLoading, Callback<> fadeIn,
                           Callback<> fadeOut) {
    const std::shared_ptr<SceneLoad> load = TryLoad(sceneName);
    if (!load) return false;
    // The hold is set in the same call that starts the load, before any waiting, so that the new
    // scene does not come in ahead of `fadeIn`.
    load->allowActivation = false;

    auto& sequence = Object::Create("Loading " + sceneName).Add<LoadSequence>();
    sequence.GetObject().KeepAcrossScenes();
    sequence.Start(sequence.Run(load, duration, isShowLoading, std::move(fadeIn), std::move(fadeOut)));
    return true;
}

void Transition::LoadLevel(const std::string& level, float duration, Color color) {
    auto& transition = Object::Create("Transition").Add<Transition>();
    // Relies on `OnCreate` having made the canvas by the time `Add` returns.
    transition.GetObject().SetParent(transition._canvas.Get(), Keep::Local);
    transition.Start(transition.RunFade(level, duration, color));
}

void Transition::OnCreate() {
    _canvas = Object::Create("TransitionCanvas");
    _canvas->Add<Canvas>().sortingOrder = PlainColorSortingOrder;
    _canvas->KeepAcrossScenes();
}

Routine Transition::RunFade(std::string level, float duration, Color color) {
    // Taken from the real clock, while the fade advances by `Time::Delta`, so the logged time can
    // differ from `duration`.
    const double startedAt = Time::Now(Clock::Real);
    _overlay = Object::Create("Overlay", _canvas.Get());
    _overlay->layer = Layer::UI;
    _overlay->Stretch();
    _overlay->SetSiblingIndex(0);
    auto& image = _overlay->Add<Image>();
    image.sprite = Sprite::FromTexture(MakeAsset<Texture>(1, 1, Color32::From(color)));
    image.fit = ImageFit::Stretch;
    image.raycastTarget = true;

    const float half = duration / 2;
    // The first pass covers, the second uncovers. With a duration of 1, `half` is 0.5, and after
    // 0.1 s the alpha is 0.2 in the first pass and 0.8 in the second. A duration of zero or less
    // skips the inner loop, and the alpha jumps to 1 and then to 0.
    for (const bool isCovering : {true, false}) {
        for (float time = 0; time < half;) {
            time += Time::Delta();
            image.SetAlpha(Clamp01(isCovering ? time / half : 1 - time / half));
            co_await NextFrame();
        }
        image.SetAlpha(isCovering ? 1 : 0);
        // Lets the fully covered frame finish before the load starts. If the load fails, the
        // second pass uncovers the scene that is still open.
        co_await EndOfFrame();
        if (isCovering) TryLoad(level);
    }
    Log::Info("The change to \"{}\" took {:.3f} s", level, Time::Now(Clock::Real) - startedAt);
    // The overlay and this component's own object both hang under the canvas, so this removes the
    // whole change.
    _canvas->Destroy();
}

}  // namespace MyLib
