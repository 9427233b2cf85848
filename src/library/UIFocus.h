#pragma once

#include <vector>

class Object;

// For code that reads the pointer itself, and must leave touches on the UI alone.
namespace MyLib::UIFocus {

// Whether the pointer is over a UI element on the layer "UI".
bool CheckFocus();
// The UI elements under the pointer, front first.
std::vector<Object*> GetEventSystemRaycastResults();
bool IsPointerOverUIElement(const std::vector<Object*>& hits);

}  // namespace MyLib::UIFocus
