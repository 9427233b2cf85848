#pragma once

// The kits are parts of the library that content may place, and that no flow of the game uses.
void RegisterKitTypes();
