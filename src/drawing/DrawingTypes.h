#pragma once

// Registers the folder's components, and the loader that makes a level's template from its SVG file.
void RegisterDrawingTypes();
