#pragma once

// The kits are parts of the library that content may place, and that no flow of the game uses. Their settings, which
// shipped content names, are the game's own and registered with the library's types.
void RegisterKitTypes();
