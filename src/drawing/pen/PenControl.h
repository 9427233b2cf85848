#pragma once

#include "engine/core/Component.h"

class Pen;

// Holds the player's pen, with the tip on its object's origin while it is lowered. Its home is where it stands, and
// its lifted pose is where `tfPencil` stands, on the first frame.
class PenControl : public Component {
public:
    void Describe(Fields& fields) override;

    // Lowers and lifts the pen.
    void StartMove();
    void EndMove();
    // Flies onto the point, and rides on it from then on.
    void Follow(Object& point, float duration);
    // Flies home.
    void HidePen();
    void SetColorPen(Color newColor);
    // Puts in the skin that the player has selected.
    void UpdatePen();
    // Where the tip may stand for all of the pen to lie inside the view, lowered or lifted, in any pose of its skin:
    // as it faces now, or in either way while it turns. The pen turns round by itself before it would cross a side.
    Rect Room(const Rect& view) const;
    // The most that any pen of the catalogue covers about its tip when it faces away from the nearer side: the room
    // that a view must leave about a line for the pen that draws it.
    Rect SideRoom() const;
    // The most that any pen of the catalogue reaches ahead of its tip: a view narrower than twice this leaves a pen in
    // its middle no way to face.
    float Length() const;

    // The child that holds the skin.
    Ref<Object> tfPencil;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    // Of all of the pen about its tip, when a skin that covers so much facing right faces left or right.
    Rect Reach(const Rect& skin, bool isLeft) const;
    // Of every pen of the catalogue facing right.
    Rect CatalogueReach() const;
    // Turns round over so long, or at once.
    void Face(bool isLeft, float duration);

    Vec3 cachedPosChild{0}, cachedPos{0};
    bool canRotate = false;
    // Of the skin facing right, about its own origin.
    Rect skinReach;
    bool isFacingLeft = false, isTurning = false;
    // The line's or the area's point that it rides on; none on its way home.
    Ref<Object> followed;
    Vec2 lastTip{0};
    Ref<Pen> pen;
    Color color = Color::Black();
};
