#pragma once

#include <vector>

#include "drawing/level/SortingOrder.h"
#include "engine/core/Component.h"

class Camera;
class PenControl;
class PictureHost;
class PolygonControl;
class SpriteMask;
class SpriteRenderer;

// One step of a painting picture. It frames its area, moves the pen as the finger moves, lays the brush behind it,
// and asks for the done-step button once enough is covered.
class SpriteRendererContent : public Component {
public:
    struct HitTest {
        // The finger is over some collider, and the pen over this area.
        bool isHit = false, isOnArea = false;
        // Of the finger's hit; zero without one.
        Vec3 position{0};
    };

    void Describe(Fields& fields) override;

    void Initialized();
    // Calls the pen to the area's first piece.
    void SetPen(PenControl& pen);
    void StartStep();
    // In its colour, or else blank under its pattern.
    void SetActive(bool isActive);
    // Shows the template whatever the flag says.
    void SetActiveTemplate(bool isActive);

    // These do nothing until the camera has arrived.
    void OnMouseButtonDown();
    void OnMouseButtonHold();
    void OnMouseButtonUp();

    // Also covers the pieces at the pen.
    HitTest CheckRayCastHitCollider();
    // Lays a segment from the end of the last one.
    void UpdateBrushPaint(Vec3 position);
    void CheckCompletePaint();
    void SetActiveConfirmPaint();
    void OnCompletePaint();
    Routine ZoomFit(Callback<> onCompleted);

    void SetMinMaxPositionPen(Vec3 min, Vec3 max);
    // The nearest place that the pen may go to.
    Vec3 GetPosition(Vec3 p) const;
    const PolygonControl& Coverage() const;
    PolygonControl& Coverage();

    // For building a template.
    SpriteRendererContent& OnCompletedContent(Callback<> onCompleted);
    SpriteRendererContent& SetColor(Color color);
    SpriteRendererContent& SetSprite(SpriteRenderer& sprite);
    SpriteRendererContent& SetMask(SpriteMask& mask);
    SpriteRendererContent& SetPattern(SpriteRenderer& pattern);
    SpriteRendererContent& SetPolygonControl(PolygonControl& polygonControl);
    SpriteRendererContent& SetTemplate(SpriteRenderer& lineArt);
    int SetSortingLayer(int sortingOrder) { return _sortingLayer = sortingOrder; }
    void SetTiling(Vec2 tiling) { _tiling = tiling; }
    Color GetColor() const { return _color; }
    Vec3 GetDefaultPosition() const;
    static Vec3 CalculateCenterOfPoints(const std::vector<Object*>& points);
    // On each axis, that of the largest sprite among them.
    static Vec3 CalculateSize(const std::vector<Object*>& points);
    static Vec3 GetMaxSize(Vec3 a, Vec3 b) { return glm::max(a, b); }

private:
    void OnFrame() override;
    void OnFramed();
    void ShowParts(bool area, bool maskAndPattern);
    Vec2 FingerPosition() const;

    // The pen follows the finger.
    bool _isEnableMoving = false;
    // Seconds between brush segments, and their sorting order.
    float _renderRate = 0.05f;
    int _sortingLayer = SortingOrder::Brush;
    Ref<SpriteRenderer> _mainSprite;
    // Holds the brush segments.
    Ref<SpriteMask> _mask;
    Ref<SpriteRenderer> _pattern;
    // What shows over the area once it is done; it may have none.
    Ref<SpriteRenderer> _template;
    Ref<PolygonControl> _polygonControl;
    Color _color;
    Vec2 _tiling{1};
    bool _isDrawOn = false;
    Callback<> _onCompleted;
    Ref<Object> _movePoint, _pen;
    Ref<PenControl> _penControl;
    Ref<Camera> _camera, _uiCamera;
    // The share of the way to its target that the pen covers in a frame.
    float _speedPen = 0;
    Vec2 _offsetMouseDown{0};
    double _targetTime = 0;
    HitTest _data;
    bool _isCompletedPaint = false;
    Vec2 _targetPoint{0};
    Vec3 _minPositionPaint{0}, _maxPositionPaint{0};
    // Of the pen's flight here, and of the camera's.
    float _duration = 0.65f;
    // Of the last brush segment.
    Vec3 endPoint{0};
    Ref<PictureHost> host;
};
