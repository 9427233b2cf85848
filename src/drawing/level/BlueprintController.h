#pragma once

#include <vector>

#include "engine/core/Component.h"

class Camera;
class Level;
class SpriteRenderer;

// What fades in when a stroke is drawn.
struct DrawTemplate {
    void Describe(Fields& fields);

    std::vector<Ref<Object>> ListTemplates;
};

// The fill of an area, the pattern that marks it, and what shows once it is coloured.
struct PaintTemplate {
    void Describe(Fields& fields);

    std::vector<Ref<SpriteRenderer>> ListSprites, ListDrawPattern;
    std::vector<Ref<Object>> ListBonus;
};

// Shows the finished look of a level, stroke by stroke and area by area. An index that names none does nothing.
class BlueprintController : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Level& owner);
    void SetLevel(Level& owner);

    // Swaps the line that the player drew for the finished stroke, or back.
    void SetEnableBlueprint(int index, bool isEnable);
    // Shows the area's fill under a blinking pattern, or hides both.
    void HighlightColorArea(int index, bool isOn);
    void SetColorBlueprint(int index, Color color);
    // Hides the area's bonus objects.
    void DisableTemplateColor(int index);

    // Framing by the finished strokes. The phases have rules of their own, in `Framing`.

    void ZoomIn(int index, Callback<> callback);
    void ZoomOut(Callback<> callback);
    void ZoomFit(Camera& camera, int index, bool ViewFromRandomDirecion) const;
    static void ZoomFit(Camera& camera, const Object& object, bool ViewFromRandomDirecion);
    // About the object's position, as large as the largest sprite of its children.
    static Rect GetBound(const Object& object);
    static Vec3 CalculateCenterOfPoints(const std::vector<Object*>& points);
    static Vec3 CalculateSize(const std::vector<Object*>& points);
    static Vec3 GetMaxSize(Vec3 a, Vec3 b) { return glm::max(a, b); }

    // Repeats of the pattern to a world unit.
    Vec2 tiling{1};
    std::vector<DrawTemplate> drawTemplates;
    std::vector<PaintTemplate> paintTemplates;
    // The finished strokes.
    std::vector<Ref<SpriteRenderer>> paths;
    bool IsZoomIn = true;

private:
    void OnFirstFrame() override;
    void ShowFinishedStroke(int index, bool isFinished);

    Ref<Level> level;
    Ref<Camera> _cam;
};
