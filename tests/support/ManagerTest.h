#pragma once

#include "library/scenes/BootstrapperManager.h"
#include "support/AppTest.h"

// An application with the game's own managers.
class ManagerTest : public AppTest {
protected:
    ManagerTest() { MyLib::BootstrapperManager::Execute(); }

    // Quits and launches again; `meanwhile` runs before the managers are made.
    void Restart(const std::function<void()>& meanwhile = [] {}) {
        Relaunch();
        meanwhile();
        MyLib::BootstrapperManager::Execute();
    }
};
