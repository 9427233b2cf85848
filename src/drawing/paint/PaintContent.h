#pragma once

#include "engine/core/Component.h"

class PaintController;
class PenControl;
class PolygonControl;

// One colour area. It moves the pen as the finger moves, lays the brush behind it, and asks for the confirm button
// once enough is covered.
class PaintContent : public Component {
public:
    void Describe(Fields& fields) override;
    void OnInit(PaintController& owner);

    // Calls the pen to the middle of the area.
    void SetPen(PenControl& holder);
    void StartGame();
    void OnCompletePaint();
    // Both take all its paint away; `Undo` leaves it switched off, and `Clear` on.
    void Undo() { Reset(false); }
    void Clear() { Reset(true); }

    void OnMouseButtonDown();
    void OnMouseButtonHold();
    void OnMouseButtonUp() { isEnableMoving = false; }

    // Of the outline, in the world.
    Rect Bounds() const;
    // The nearest place in the box that the pen may go to.
    Vec3 GetPosition(Vec3 p) const;
    void SetColorBrush(Color color) { currentColor = color; }
    void SetMinMaxPositionPen(Vec3 min, Vec3 max);

    // Seconds between brush segments, and their sorting order.
    float renderRate = 0;
    int sortingLayer = 0;
    Ref<PolygonControl> polygonControl;
    // Holds the brush segments.
    Ref<Object> mask;

    Color currentColor;
    Vec3 minPositionPaint{0}, maxPositionPaint{0};
    // The pen follows the finger.
    bool isEnableMoving = false;

private:
    struct HitTest {
        // The finger is over some collider, and the pen over this area.
        bool isHitted = false, canPainting = false;
        // Of the finger.
        Vec3 position{0};
    };

    void OnFrame() override;
    // Also covers the pieces at the pen.
    HitTest CheckRaycastHitCollider();
    // The nearest place where all of the pen shows.
    Vec3 InPenRoom(Vec3 p) const;
    // Whether it laid one: a pen that has not moved lays none.
    bool LaySegment();
    void CheckCompletePaint();
    void Reset(bool isActive);

    double targetTime = 0;
    Ref<PaintController> paintController;
    Ref<Object> movePoint, pen;
    bool isCompletedPaint = false;
    Vec3 targetPoint{0};
    float speedPen = 1;
    HitTest data;
    Vec2 offsetMouseDown{0};
    // Of the last brush segment.
    Vec3 endPoint{0};
};
