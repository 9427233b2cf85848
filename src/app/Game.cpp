#include "app/Game.h"

#include "framework/FrameworkTypes.h"
#include "library/LibraryTypes.h"
#include "library/scenes/BootstrapperManager.h"
#include "sdk/local/LocalServices.h"

void SetUpGame(const std::filesystem::path& servicesFile) {
    InstallLocalServices(servicesFile);

    RegisterLibraryTypes();
    RegisterFrameworkTypes();

    // services

    // drawing

    // screens

    // beats
}

void RunStartUpHooks() {
    MyLib::BootstrapperManager::Execute();

    // Services
}
