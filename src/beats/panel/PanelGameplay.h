#pragma once

#include "engine/core/Component.h"
#include "library/events/EventChannels.h"

class Button;

namespace VunkelBeats {

// Disarms the home and reset buttons while an icon is being dragged.
class PanelGameplay : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ChangeStateBtn(bool state);

    Ref<Button> _btnHome, _btnReset;
    AssetRef<MyLib::BoolEventChannelSO> _onDrag;
};

}  // namespace VunkelBeats
