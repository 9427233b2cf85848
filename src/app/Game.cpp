#include "app/Game.h"

#include "sdk/local/LocalServices.h"

void SetUpGame(const std::filesystem::path& servicesFile) {
    InstallLocalServices(servicesFile);

    // library

    // framework

    // services

    // drawing

    // screens

    // beats
}

void RunStartUpHooks() {
    // Manager

    // Services
}
