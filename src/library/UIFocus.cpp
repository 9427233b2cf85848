/*
 * Casts a ray into the UI at the pointer's position and checks the layers of what it hits.
 */
#include "library/UIFocus.h"

#include "engine/core/Object.h"
#include "engine/core/Pointer.h"
#include "engine/ui/Ui.h"

namespace MyLib::UIFocus {

bool CheckFocus() { return IsPointerOverUIElement(GetEventSystemRaycastResults()); }

std::vector<Object*> GetEventSystemRaycastResults() { return Ui::Raycast(Pointer::Position()); }

bool IsPointerOverUIElement(const std::vector<Object*>& hits) {
    // A hit behind others counts too, and no hits give false.
    return std::ranges::any_of(hits, [](const Object* hit) { return hit->layer == Layer::UI; });
}

}  // namespace MyLib::UIFocus
