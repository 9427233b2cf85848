#pragma once

#include "engine/core/Component.h"

// Tells the player, for as long as progress is not being saved. It lies along the bottom edge, where the screens keep
// no controls. While an ad lies over that place, it stands at the nearest place above it that is clear of every ad
// view, and of the controls, the labels and what the screens lift over the MREC, and it comes back down when the ads
// go. Where nothing fits, it stays where it belongs. It steps down only to a place well below, so that a hint that
// bobs under it does not carry it along.
class SaveNotice : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { Start(Watch()); }
    // Places the message again, as the ads and the controls stand now.
    void OnFrame() override;
    Routine Watch();
    // How far up from its own place the message must stand, in screen pixels.
    float Lift(const Rect& own, float pixelsPerUnit) const;

    Ref<Object> message;
    // The message's anchored height where it belongs, and how far above that it stands, in reference units.
    float restY = 0, lift = 0;
};
