#pragma once

#include <functional>
#include <string>

class Object;

// Reads the JSON of scenes and templates into trees; docs/content.md describes the form.
// A template file is one object, which becomes `root`.
void ReadTemplateTree(const std::string& path, Object& root);
// A scene file lists "objects", which become the children of `root`.
void ReadSceneTree(const std::string& path, Object& root);

// Makes a template root and has `fill` build the tree. If that throws, nothing is left behind.
Object& BuildDormant(std::string name, const std::function<void(Object& root)>& fill);
