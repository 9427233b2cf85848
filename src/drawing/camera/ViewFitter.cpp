#include "drawing/camera/ViewFitter.h"

#include "drawing/camera/CameraManager.h"
#include "drawing/draw/DrawController.h"
#include "drawing/level/BlueprintController.h"
#include "drawing/level/Level.h"
#include "drawing/paint/PaintController.h"
#include "drawing/pen/PenControl.h"
#include "engine/core/Viewport.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr float SmallestFactor = 0.5f, LargestFactor = 3, FactorStep = 0.01f;
// From this factor on, every area is seen from as far as it ever is.
constexpr float LargestAreaFactor = 1.06f;
// Room around a stroke for its markers, and around the finished picture.
constexpr float MarkerRoom = 0.35f, PictureRoom = 0.45f;

bool Shows(const View& view, const Rect& box) {
    const Rect screen = Rect::Around({0, 0}, Viewport::LayoutSize());
    const Rect free{screen.min + Vec2(0, ViewFitter::BottomBand), screen.max - Vec2(0, ViewFitter::TopBand)};
    const float scale = Viewport::ReferenceSize.y / (2 * CameraManager::Instance().LimitSize(view.size));
    return free.Contains((box.min - view.center) * scale) && free.Contains((box.max - view.center) * scale);
}

float SmallestThat(const std::function<bool(float factor)>& fits, float largest = LargestFactor) {
    float factor = SmallestFactor;
    while (factor < largest && !fits(factor)) factor += FactorStep;
    return factor;
}

// `box`, widened by all that shows once the stroke is drawn.
Rect WithStroke(Rect box, const BlueprintController& blueprint, std::size_t index) {
    for (const Ref<Object>& piece : blueprint.drawTemplates[index].ListTemplates) {
        box = box.With(piece->Require<SpriteRenderer>().Bounds());
    }
    return box.With(blueprint.paths[index]->Bounds());
}

// For each stroke, the box around what shows while it is being drawn; and last the box around the whole drawing.
std::vector<Rect> DrawingSteps(const BlueprintController& blueprint) {
    std::vector<Rect> steps;
    Rect drawn = blueprint.paths.at(0)->Bounds();
    for (std::size_t i = 0; i < blueprint.paths.size(); ++i) {
        steps.push_back(drawn.With(blueprint.paths[i]->Bounds().Grown(MarkerRoom)));
        drawn = WithStroke(drawn, blueprint, i);
    }
    steps.push_back(drawn);
    return steps;
}

// The pen may stand over the controls, but not beyond the window; and wherever it stands on the stroke, it can face
// a way in which all of it shows.
bool ShowsPen(const View& view, const Rect& stroke, const Rect& room, float length) {
    const Rect window = Rect::Around({0, 0}, Viewport::LayoutSize());
    const float scale = Viewport::ReferenceSize.y / (2 * CameraManager::Instance().LimitSize(view.size));
    return window.Contains((stroke.min + room.min - view.center) * scale) &&
           window.Contains((stroke.max + room.max - view.center) * scale) && window.Size().x >= 2 * length * scale;
}

bool ShowsEveryStroke(const Level& level, const std::vector<Rect>& steps, const Rect& penRoom, float penLength,
                      float factor) {
    const DrawController& draw = *level.draw;
    for (int i = 0; i < std::ssize(draw.pathContents); ++i) {
        const View view = draw.StrokeView(i, factor);
        if (!Shows(view, steps[i]) || !ShowsPen(view, level.blueprint->paths[i]->Bounds(), penRoom, penLength)) {
            return false;
        }
    }
    return true;
}

bool ShowsEveryArea(const PaintController& paint, const Rect& picture, float factor) {
    for (int i = 0; i < std::ssize(paint.paintContents); ++i) {
        if (!Shows(paint.AreaView(i, factor), picture)) return false;
    }
    return true;
}

}  // namespace

void ViewFitter::Fit() {
    fittedLayout = Viewport::LayoutSize();
    Level& level = GetObject().Require<Level>();
    const std::vector<Rect> steps = DrawingSteps(*level.blueprint);
    const Rect picture = steps.back(), roomy = picture.Grown(PictureRoom);
    const Vec2 position(GetObject().Position());
    const Rect penRoom = level.draw->pen->SideRoom();
    const float penLength = level.draw->pen->Length();

    level.viewFactorDraw = std::max(
        SmallestThat([&](float factor) { return ShowsEveryStroke(level, steps, penRoom, penLength, factor); }),
        SmallestThat([&](float factor) { return ShowsEveryArea(*level.paint, roomy, factor); }, LargestAreaFactor));
    level.viewFactorDrawDone =
        SmallestThat([&](float factor) { return Shows(level.draw->PictureView(factor), roomy); });
    level.viewFactorPaintDone =
        SmallestThat([&](float factor) { return Shows(Framing::OfWonLevel(position, factor), roomy); });
}

void ViewFitter::OnFrame() {
    if (fittedLayout != Vec2(0) && fittedLayout != Viewport::LayoutSize()) Fit();
}
