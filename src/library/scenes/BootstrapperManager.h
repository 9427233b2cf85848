#pragma once

namespace MyLib::BootstrapperManager {

// Before the first scene: makes the managers that last for the whole run.
void Execute();

}  // namespace MyLib::BootstrapperManager
