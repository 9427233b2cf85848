#include "sdk/Sdk.h"

#include "engine/core/Log.h"

namespace Sdk {

bool Guard(std::string_view service, std::string_view call, const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        Log::Error("The {} SDK failed in {}: {}", service, call, error.what());
        return false;
    }
}

}  // namespace Sdk
