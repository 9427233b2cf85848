#pragma once

// Lets content name the engine's own components and assets.
void RegisterEngineTypes();
