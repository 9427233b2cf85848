#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/AppSlot.h"
#include "engine/core/Ref.h"

// How the game reaches an outside service: by its interface, whatever stands behind it. Each interface names its
// service in `ServiceName`.
namespace Sdk {

// Puts a new implementation behind the interface, until the application ends.
template <class Interface, class Implementation, class... Args>
Implementation& Install(Args&&... args) {
    const auto implementation = std::make_shared<Implementation>(std::forward<Args>(args)...);
    AppSlot<std::shared_ptr<Interface>>() = implementation;
    return *implementation;
}

// Throws when nothing is installed.
template <class Interface>
Interface& Get() {
    const auto& implementation = AppSlot<std::shared_ptr<Interface>>();
    if (!implementation) ThrowEmptyReference(typeid(Interface));
    return *implementation;
}

// Calls `body` with the SDK behind `Interface`, or with nothing where it takes nothing, and answers what it answers.
template <class Interface, class Body>
decltype(auto) Call(Body& body) {
    if constexpr (std::is_invocable_v<Body&, Interface&>) {
        return body(Get<Interface>());
    } else {
        return body();
    }
}

// Runs `body` and answers what it threw, or nothing when it ran through. A throw is logged at error level, with the
// service and the call.
std::optional<std::string> Guard(std::string_view service, std::string_view call, const std::function<void()>& body);

// Runs `body`, one call into the service behind `Interface`, with the SDK as its argument or with none, and answers
// what it threw, or nothing. A call that throws is that service's failure: it is logged, so that the caller takes the
// road of the failure that the service itself would report. Nothing that the caller does after it is skipped.
template <class Interface, class Body>
std::optional<std::string> Fault(std::string_view call, Body&& body) {
    return Guard(Interface::ServiceName, call, [&] { Call<Interface>(body); });
}

// The same, answering whether the call ran through.
template <class Interface, class Body>
bool Try(std::string_view call, Body&& body) {
    return !Fault<Interface>(call, std::forward<Body>(body));
}

// The same for a call that answers: `fallback` is the answer of one that throws.
template <class Interface, class T, class Body>
T Ask(std::string_view call, T fallback, Body&& body) {
    Try<Interface>(call, [&] { fallback = Call<Interface>(body); });
    return fallback;
}

}  // namespace Sdk
