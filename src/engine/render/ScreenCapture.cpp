/*
 * Queues the requested files until the host serves them.
 */
#include "engine/render/ScreenCapture.h"

#include <utility>
#include <vector>

#include "engine/core/AppSlot.h"
#include "engine/core/Log.h"

namespace {

struct Requests {
    std::vector<std::filesystem::path> files;
};

}  // namespace

void ScreenCapture::Request(std::filesystem::path file) { AppSlot<Requests>().files.push_back(std::move(file)); }

void ScreenCapture::Serve(const std::function<void(const std::filesystem::path&)>& save) {
    // The queue is emptied first, so a request made from within `save` waits for the next call.
    // Each file has its own `try`, so that one failure does not stop the rest.
    for (const std::filesystem::path& file : std::exchange(AppSlot<Requests>().files, {})) {
        try {
            save(file);
        } catch (const std::exception& error) {
            Log::Error("Cannot capture the screen: {}", error.what());
        }
    }
}
