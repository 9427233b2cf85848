/*
 * Turns Android's vibrator calls into rumble events measured in milliseconds, where 0 is sent to
 * cancel. A single vibration is one event, while a pattern steps itself along with delayed mailbox
 * messages.
 */
#include "sdk/local/java/LocalVibrator.h"

#include <limits>

#include "engine/core/Device.h"
#include "engine/core/Mailbox.h"

namespace {

// For "vibrate" without a duration.
constexpr std::int64_t ShortMilliseconds = 40;

void Rumble(std::int64_t milliseconds) {
    // A negative length becomes 0 and one too long for an int becomes its maximum, so the cast
    // cannot wrap.
    Device::Current().rumble.Raise(
        static_cast<int>(std::clamp<std::int64_t>(milliseconds, 0, std::numeric_limits<int>::max())));
}

}  // namespace

JavaValue LocalVibrator::Call(const std::string& method, const JavaArguments& arguments) {
    if (method != "vibrate" && method != "cancel") return JavaPeer::Call(method, arguments);
    // The old pattern goes first, whichever call this is. Its steps are posted with the pattern as
    // their owner.
    pattern.reset();
    if (method == "vibrate") {
        Vibrate(arguments);
    } else {
        Rumble(0);
    }
    return {};
}

void LocalVibrator::Vibrate(const JavaArguments& arguments) {
    if (arguments.empty()) return Rumble(ShortMilliseconds);
    if (arguments.size() == 1) return Rumble(arguments[0].As<std::int64_t>());
    pattern = std::make_unique<Pattern>();
    pattern->milliseconds = arguments[0].As<std::vector<std::int64_t>>();
    pattern->repeat = arguments[1].As<int>();
    pattern->Play(0);
}

void LocalVibrator::Pattern::Play(std::size_t step) {
    // With {0, 100, 50, 200} and a repeat of 2, step 4 turns into step 2, so the pause of 50 and
    // the vibration of 200 go on in turn.
    if (step == milliseconds.size() && repeat >= 0) step = static_cast<std::size_t>(repeat);
    // Reached at the end without a repeat, with an empty list, or with a repeat beyond the list.
    if (step >= milliseconds.size()) return;
    if (step % 2 == 1) Rumble(milliseconds[step]);
    Mailbox::Post({this, [this, step] { Play(step + 1); }}, static_cast<float>(milliseconds[step]) / 1000);
}
