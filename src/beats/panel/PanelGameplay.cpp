/*
 * Follows a drag channel while enabled: true switches both buttons off, false switches them on.
 */
#include "beats/panel/PanelGameplay.h"

#include "engine/ui/Button.h"

namespace VunkelBeats {

void PanelGameplay::Describe(Fields& fields) {
    fields.Required("_btnHome", _btnHome);
    fields.Required("_btnReset", _btnReset);
    fields.Required("_onDrag", _onDrag);
}

// Each enabling adds a listener that OnDisable takes away, so that a state is not handled twice.
void PanelGameplay::OnEnable() { _onDrag->OnEventRaised.Add(this, &PanelGameplay::ChangeStateBtn); }

void PanelGameplay::OnDisable() { _onDrag->OnEventRaised.Remove(this, &PanelGameplay::ChangeStateBtn); }

void PanelGameplay::ChangeStateBtn(bool state) { _btnHome->interactable = _btnReset->interactable = !state; }

}  // namespace VunkelBeats
