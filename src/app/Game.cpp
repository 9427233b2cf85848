#include "app/Game.h"

void SetUpGame([[maybe_unused]] const std::filesystem::path& servicesFile) {
    // sdk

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
