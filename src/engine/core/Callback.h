#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/LogLine.h"
#include "engine/core/Ref.h"

// A function with an owner: `{this, &Screen::OnClick}` or `{this, [this] { ... }}`.
// Calling it does nothing when it is empty or its owner is gone.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(const Entity* owner, std::function<void(Args...)> call)
        : owner(owner), function(std::make_shared<Function>(std::move(call))) {}

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Owner* owner, Method member)
        : Callback(owner, [owner, member](Args... args) { (owner->*member)(std::forward<Args>(args)...); }) {
        static_assert(sizeof member == sizeof(MethodBytes));
        std::memcpy(method.data(), &member, sizeof member);
    }

    explicit operator bool() const { return static_cast<bool>(owner); }
    const Entity* Owner() const { return owner.Get(); }

    void operator()(Args... args) const {
        if (!owner) return;
        const auto running = function;  // The call may replace this very callback.
        (*running)(std::forward<Args>(args)...);
    }

    // Equal to its copies, and to any callback made from the same owner and method.
    bool operator==(const Callback& other) const {
        return function == other.function ||
               (method != MethodBytes{} && method == other.method && Owner() == other.Owner());
    }

private:
    using Function = std::function<void(Args...)>;
    using MethodBytes = std::array<unsigned char, sizeof(void (Entity::*)())>;

    Ref<const Entity> owner;
    std::shared_ptr<Function> function;
    MethodBytes method{};
};

// Listeners, called in the order added. One that is added twice runs twice; one that throws does not stop the rest.
template <class... Args>
class CallbackList {
public:
    void Add(Callback<Args...> callback) {
        std::erase_if(callbacks, [](const auto& listed) { return !listed; });
        callbacks.push_back(std::move(callback));
    }
    template <class Owner, class Call>
    void Add(Owner* owner, Call call) {
        Add(Callback<Args...>(owner, std::move(call)));
    }

    // Takes out the last occurrence, if there is one.
    void Remove(const Callback<Args...>& callback) {
        const auto last = std::find(callbacks.rbegin(), callbacks.rend(), callback);
        if (last != callbacks.rend()) callbacks.erase(std::next(last).base());
    }
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(Owner* owner, Method method) { Remove(Callback<Args...>(owner, method)); }

    void Clear() { callbacks.clear(); }
    bool IsEmpty() const {
        return std::none_of(callbacks.begin(), callbacks.end(), [](const auto& listed) { return listed.Owner(); });
    }

    // Runs the list as it stands now, whatever the listeners do to it.
    void Raise(Args... args) const {
        for (const auto& callback : std::vector(callbacks)) {
            try {
                callback(args...);
            } catch (const std::exception& error) {
                Log::Fault(callback.Owner(), error);
            }
        }
    }

private:
    std::vector<Callback<Args...>> callbacks;
};
