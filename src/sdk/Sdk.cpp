/*
 * Turns a thrown std::exception into a logged error and a returned message; anything else thrown
 * passes on to the caller.
 */
#include "sdk/Sdk.h"

#include "engine/core/Log.h"

namespace Sdk {

std::optional<std::string> Guard(std::string_view service, std::string_view call, const std::function<void()>& body) {
    try {
        body();
        return std::nullopt;
    } catch (const std::exception& error) {
        Log::Error("The {} SDK failed in {}: {}", service, call, error.what());
        return error.what();
    }
}

}  // namespace Sdk
