#include "sdk/local/LocalServices.h"

#include "engine/core/Device.h"
#include "sdk/Sdk.h"
#include "sdk/local/ServicesFile.h"
#include "sdk/local/java/LocalJavaBridge.h"

namespace {

enum class PlayedPlatform { Desktop, Android };

}  // namespace

void InstallLocalServices(const std::filesystem::path& servicesFile) {
    ServicesFile file(servicesFile);
    const bool isAndroid = file.Get("platform", PlayedPlatform::Desktop) == PlayedPlatform::Android;
    Device::Current().platform = isAndroid ? Platform::Android : Platform::Desktop;

    [[maybe_unused]] auto& java = Sdk::Install<JavaBridge, LocalJavaBridge>(file);

    // ads

    file.RejectUnknownKeys();
}
