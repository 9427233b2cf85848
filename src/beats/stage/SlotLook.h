#pragma once

#include "engine/core/Component.h"

class CanvasGroup;
class Skeleton;
class Text;

namespace VunkelBeats {

class VunkelPosition;

// Shows how a slot stands: lit while it is heard or about to be filled, in the shade while it is muted, and with the
// seconds to go while its character waits to join in.
class SlotLook : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFrame() override;
    void ShowWait();

    Ref<VunkelPosition> slot;
    Ref<CanvasGroup> light;
    Ref<Skeleton> figure;
    Color mutedColor;
    Ref<Object> waitBadge;
    Ref<Text> waitLabel;

    // From 0 to 1.
    float shade = 0;
};

}  // namespace VunkelBeats
