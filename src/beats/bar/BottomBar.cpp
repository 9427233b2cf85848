#include "beats/bar/BottomBar.h"

#include "beats/GameController.h"
#include "beats/bar/VunkelIcon.h"
#include "engine/ui/Canvas.h"

namespace VunkelBeats {

void BottomBar::Describe(Fields& fields) {
    fields.Required("_content", _content);
    fields.Required("_graphicRaycast", _graphicRaycast);
    fields.Required("_vunkelIconPref", _vunkelIconPref);
    fields.Optional("_hand", _hand);
}

void BottomBar::OnFirstFrame() {
    MyMonoBehaviour::OnFirstFrame();
    InitContent();
}

void BottomBar::InitContent() {
    GameController::Instance()->CreateVunkelIcon(_vunkelIconPref, *_content, *_graphicRaycast);
}

void BottomBar::Select(VunkelIcon& icon) { _curVunkelIcon = icon; }

}  // namespace VunkelBeats
