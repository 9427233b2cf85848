#pragma once

#include <functional>

#include "engine/core/Ref.h"

namespace MyLib {

// Like a `Callback`, but it gives an answer. It counts as not set once its owner is gone.
template <class Answer, class... Args>
class Responder {
public:
    Responder() = default;
    Responder(const Entity* owner, std::function<Answer(Args...)> respond)
        : owner(owner), respond(std::move(respond)) {}

    explicit operator bool() const { return static_cast<bool>(owner); }

    // Only while it is set.
    Answer operator()(Args... args) const {
        const auto running = respond;  // The call may replace this very responder.
        return running(args...);
    }

private:
    Ref<const Entity> owner;
    std::function<Answer(Args...)> respond;
};

}  // namespace MyLib
