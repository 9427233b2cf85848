#pragma once

#include <string>

class Object;

// Builds the template of a painting picture from its SVG file.
void LoadPictureTemplate(const std::string& path, Object& root);
