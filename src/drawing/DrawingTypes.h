#pragma once

// Registers the folder's components, and the loaders that make templates from SVG files.
void RegisterDrawingTypes();
