#pragma once

#include <string>

class Object;

// Builds the template of a level from its SVG file.
void LoadLevelTemplate(const std::string& path, Object& root);
