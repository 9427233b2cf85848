/*
 * Switches the parts of the finished picture on and off as the level advances, and frames them
 * with the camera. Init hides the pieces that later fade in; SetEnableBlueprint swaps a stroke
 * between the player's line, reached through the level, and its finished sprite.
 * HighlightColorArea marks an area with a blinking pattern, and SetColorBlueprint ends the
 * blinking and tints the fill. The ZoomFit methods measure sprites and pass a centre and a size to
 * ZoomOnto.
 */
#include "drawing/level/BlueprintController.h"

#include <glm/gtc/quaternion.hpp>

#include "drawing/camera/Framing.h"
#include "drawing/level/Level.h"
#include "drawing/loader/PictureParts.h"
#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr const char* OverlayTexture = "_OverlayTex";
constexpr const char* OverlayColor = "_OverlayColor";
constexpr float RevealSeconds = 1;
constexpr float ZoomSeconds = 1, NearestSize = 8, FarthestSize = 12;

bool IsIndexOf(const auto& list, int index) { return index >= 0 && index < std::ssize(list); }

void HidePattern(SpriteRenderer& pattern) {
    Tweens::Kill(pattern.OwnMaterial());
    pattern.GetObject().SetActive(false);
}

// Picks points in the cube around the sphere until one falls inside, which about half of them do
// (pi / 6).
Vec3 RandomInUnitSphere() {
    for (;;) {
        const Vec3 point{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (glm::length(point) <= 1) return point;
    }
}

void ZoomOnto(Camera& camera, Vec2 center, Vec2 size, bool isFromRandomDirection) {
    const Vec3 direction =
        isFromRandomDirection ? RandomInUnitSphere() : glm::inverse(camera.GetObject().Rotation()) * Vec3(0, 0, 1);
    const float distance = std::max(size.x, size.y) / std::sin(glm::radians(camera.fieldOfView / 2));
    Tweens::Move(camera.GetObject(), Vec3(center + Vec2(direction) * distance, Framing::CameraZ), ZoomSeconds);
    camera.Zoom(std::clamp(Framing::SizeAround(camera, size), NearestSize, FarthestSize), ZoomSeconds);
}

}  // namespace

void DrawTemplate::Describe(Fields& fields) { fields.Optional("ListTemplates", ListTemplates); }

void PaintTemplate::Describe(Fields& fields) {
    fields.Optional("ListSprites", ListSprites);
    fields.Optional("ListDrawPattern", ListDrawPattern);
    fields.Optional("ListBonus", ListBonus);
}

void BlueprintController::Describe(Fields& fields) {
    fields.Optional("tiling", tiling);
    fields.Required("drawTemplates", drawTemplates);
    fields.Required("paintTemplates", paintTemplates);
    fields.Required("paths", paths);
    fields.Optional("IsZoomIn", IsZoomIn);
}

void BlueprintController::OnFirstFrame() { _cam = Camera::Main(); }

void BlueprintController::Init(Level& owner) {
    level = owner;
    for (const DrawTemplate& stroke : drawTemplates) {
        for (const Ref<Object>& piece : stroke.ListTemplates) piece->SetActive(false);
    }
    for (const PaintTemplate& area : paintTemplates) {
        for (const auto& pattern : area.ListDrawPattern) pattern->OwnMaterial().SetTextureScale(OverlayTexture, tiling);
    }
}

void BlueprintController::SetLevel(Level& owner) { level = owner; }

void BlueprintController::SetEnableBlueprint(int index, bool isEnable) {
    if (!IsIndexOf(drawTemplates, index)) return;
    const std::vector<Ref<Object>>& pieces = drawTemplates[index].ListTemplates;
    for (const Ref<Object>& piece : pieces) {
        if (isEnable) {
            SpriteRenderer* renderer = piece->Get<SpriteRenderer>();
            if (!renderer) continue;
            // Made transparent before the piece is switched on, so that it fades in rather than
            // appearing at once.
            renderer->SetAlpha(0);
            Tweens::Fade(*renderer, 1, RevealSeconds);
        }
        piece->SetActive(isEnable);
        ShowFinishedStroke(index, isEnable);
    }
    // Without pieces the loop never runs, yet the stroke must still be swapped.
    if (pieces.empty()) ShowFinishedStroke(index, isEnable);
}

// Needs an entry in paths for each stroke: the caller checks the index against drawTemplates only,
// and at throws if paths is shorter.
void BlueprintController::ShowFinishedStroke(int index, bool isFinished) {
    level->ActiveLinerenderPath(index, !isFinished);
    paths.at(index)->GetObject().SetActive(isFinished);
}

void BlueprintController::HighlightColorArea(int index, bool isOn) {
    if (!IsIndexOf(paintTemplates, index)) return;
    for (const auto& pattern : paintTemplates[index].ListDrawPattern) {
        Material& material = pattern->OwnMaterial();
        if (isOn) {
            pattern->GetObject().SetActive(true);
            PictureParts::BlinkPattern(*pattern);
        } else {
            HidePattern(*pattern);
            // The blink may have stopped at any alpha, so full alpha is restored for the next
            // time.
            material.SetColor(OverlayColor, material.GetColor(OverlayColor).WithAlpha(1));
        }
    }
    for (const auto& fill : paintTemplates[index].ListSprites) fill->GetObject().SetActive(isOn);
}

void BlueprintController::SetColorBlueprint(int index, Color color) {
    if (!IsIndexOf(paintTemplates, index)) return;
    const PaintTemplate& area = paintTemplates[index];
    for (const auto& pattern : area.ListDrawPattern) HidePattern(*pattern);
    for (const auto& fill : area.ListSprites) {
        fill->GetObject().SetActive(true);
        fill->color = color;
    }
    for (const Ref<Object>& bonus : area.ListBonus) bonus->SetActive(true);
}

// The fill keeps its colour and its visibility.
void BlueprintController::DisableTemplateColor(int index) {
    if (!IsIndexOf(paintTemplates, index)) return;
    for (const Ref<Object>& bonus : paintTemplates[index].ListBonus) bonus->SetActive(false);
}

// With IsZoomIn off the camera stays put, but the callback still comes after the same delay, so
// the caller's timing does not change.
void BlueprintController::ZoomIn(int index, Callback<> callback) {
    if (IsZoomIn) ZoomFit(*_cam, index, false);
    Tweens::DelayedCall(ZoomSeconds, Clock::Real, std::move(callback));
}

void BlueprintController::ZoomOut(Callback<> callback) {
    // The centre is left at its default, so the camera returns to the world origin.
    Framing::MoveTo({.size = NearestSize}, ZoomSeconds, std::move(callback));
}

void BlueprintController::ZoomFit(Camera& camera, int index, bool ViewFromRandomDirecion) const {
    std::vector<Object*> points;
    for (int i = 0; i <= index; ++i) points.push_back(&paths.at(i)->GetObject());
    ZoomOnto(camera, Vec2(CalculateCenterOfPoints(points)), Vec2(CalculateSize(points)), ViewFromRandomDirecion);
}

void BlueprintController::ZoomFit(Camera& camera, const Object& object, bool ViewFromRandomDirecion) {
    const Rect bound = GetBound(object);
    ZoomOnto(camera, bound.Center(), bound.Size(), ViewFromRandomDirecion);
}

Rect BlueprintController::GetBound(const Object& object) {
    return Rect::Around(Vec2(object.Position()), Vec2(CalculateSize(object.Children())));
}

// An average, not the middle of a box: points at x = 0, 0 and 6 give 2, not 3. An empty list gives
// zero, as the division is inside the loop.
Vec3 BlueprintController::CalculateCenterOfPoints(const std::vector<Object*>& points) {
    Vec3 center(0);
    for (const Object* point : points) center += point->Position() / static_cast<float>(points.size());
    return center;
}

// Takes the largest width and the largest height, not the extent of the group: sprites of 4 by 1
// and 2 by 3 give 4 by 3, however far apart they lie. Objects without a sprite are ignored.
Vec3 BlueprintController::CalculateSize(const std::vector<Object*>& points) {
    Vec3 size(0);
    for (const Object* point : points) {
        if (const auto* renderer = point->Get<SpriteRenderer>()) {
            size = GetMaxSize(size, {renderer->Bounds().Size(), 0});
        }
    }
    return size;
}
