/*
 * Builds a toast from its template, fades it in, holds it and destroys it after the fade out. The
 * app slot remembers the toast on show, so that the next call can remove it first.
 */
#include "sdk/local/Toast.h"

#include "engine/assets/Template.h"
#include "engine/core/AppSlot.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace {

constexpr float FadeSeconds = 0.2f, HoldSeconds = 2.5f;

struct ShownToast {
    Ref<Object> object;
};

}  // namespace

void ShowLocalToast(const std::string& text) {
    Ref<Object>& shown = AppSlot<ShownToast>().object;
    if (shown) shown->Destroy();

    Object& toast = Instantiate(Template("templates/services/toast.json"));
    shown = toast;
    toast.KeepAcrossScenes();
    toast.GetAllInChildren<Text>().at(0)->SetText(text);

    auto& group = toast.Require<CanvasGroup>();
    // 0.2 + 2.5 + 0.2 makes 2.9 seconds, counted on the real clock.
    Sequence(toast)
        .Append(Tweens::Fade(group, 1, FadeSeconds))
        .AppendInterval(HoldSeconds)
        .Append(Tweens::Fade(group, 0, FadeSeconds))
        .SetClock(Clock::Real)
        .OnComplete({&toast, &Object::Destroy});
}
