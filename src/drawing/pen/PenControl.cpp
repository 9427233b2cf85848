#include "drawing/pen/PenControl.h"

#include "drawing/pen/Pen.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/catalogues/SkinAsset.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataUser.h"
#include "framework/utility/GameobjectExtension.h"

namespace {

constexpr float LiftSeconds = 0.1f, HomeSeconds = 0.5f;
constexpr float TiltDegrees = -5;
// Rounding leaves a pen that was turned back this near to upright.
constexpr float UprightDegrees = 0.01f;
constexpr float TurnSeconds = 0.15f;
// In world units: where it can, it turns this far before it reaches a side, more than a stroke walks while it turns.
constexpr float TurnAhead = 0.3f;
// In world units, for the pen's lean between the poses that its room is worked out from.
constexpr float SideRoomMargin = 0.1f;

Rect Mirrored(const Rect& box) { return {{-box.max.x, box.min.y}, {-box.min.x, box.max.y}}; }

// A box of tips whose sides have crossed stands for the middle of the view.
Rect Ordered(const Rect& room) {
    const Vec2 middle = room.Center();
    return {glm::min(room.min, middle), glm::max(room.max, middle)};
}

}  // namespace

void PenControl::Describe(Fields& fields) { fields.Required("tfPencil", tfPencil); }

void PenControl::OnFirstFrame() {
    cachedPosChild = tfPencil->LocalPosition();
    cachedPos = GetObject().Position();
}

void PenControl::StartMove() {
    Tweens::LocalMove(*tfPencil, Vec3(0), LiftSeconds).OnComplete({this, [this] { canRotate = true; }});
    if (!std::exchange(canRotate, false)) return;
    const bool isUpright = std::abs(std::remainder(ToEuler(tfPencil->Rotation()).z, 360.0f)) < UprightDegrees;
    Tweens::Rotate(*tfPencil, FromEuler({0, 0, isUpright ? TiltDegrees : 0}), LiftSeconds);
}

void PenControl::EndMove() {
    Tweens::Kill(*tfPencil);
    Tweens::LocalMove(*tfPencil, cachedPosChild, LiftSeconds);
}

// A flight home that outlasted this one would leave the pen beside its line.
void PenControl::Follow(Object& point, float duration) {
    Tweens::Kill(GetObject());
    followed = point;
    lastTip = Vec2(point.Position());
    GetObject().SetParent(&point);
    Tweens::LocalMove(GetObject(), Vec3(0), duration);
}

void PenControl::HidePen() {
    followed = nullptr;
    Tweens::Move(GetObject(), cachedPos, HomeSeconds);
}

void PenControl::SetColorPen(Color newColor) {
    if (pen) pen->SetColorPen(newColor);
    color = newColor;
}

void PenControl::UpdatePen() {
    GameobjectExtension::DestroyAllChild(*tfPencil);
    pen = nullptr;
    isTurning = false;
    const DataManager& data = DataManager::Instance();
    const SkinContent* skin = data.GetAsset<SkinAsset>()->FindPen(data.GetData<DataUser>()->GetSelectedPen());
    if (!skin) return;
    pen = Instantiate<Pen>(skin->pen, tfPencil.Get());
    pen->GetObject().SetLocalPosition(Vec3(0));
    pen->GetObject().SetLocalScale({isFacingLeft ? -1 : 1, 1, 1});
    const Skeleton* skeleton = pen->GetObject().Get<Skeleton>();
    skinReach = skeleton ? skeleton->Reach() : Rect::At({0, 0});
    pen->SetColorPen(color);
}

Rect PenControl::Reach(const Rect& skin, bool isLeft) const {
    const Rect facing = isLeft ? Mirrored(skin) : skin;
    Rect box = facing;
    for (const Vec2 pose : {Vec2(0), Vec2(cachedPosChild)}) {
        for (const float degrees : {0.0f, TiltDegrees}) {
            box = box.With(Affine::Moving(pose) * Affine::Turning(degrees) * facing);
        }
    }
    return box;
}

Rect PenControl::Room(const Rect& view) const {
    const Rect reach =
        isTurning ? Reach(skinReach, true).With(Reach(skinReach, false)) : Reach(skinReach, isFacingLeft);
    return Ordered({view.min - reach.min, view.max - reach.max});
}

Rect PenControl::CatalogueReach() const {
    Rect reach = Rect::At({0, 0});
    for (const SkinContent& skin : DataManager::Instance().GetAsset<SkinAsset>()->skinContents) {
        reach = reach.With(Reach(skin.pen.Require<Skeleton>().Reach(), false));
    }
    return reach;
}

Rect PenControl::SideRoom() const {
    const Rect reach = CatalogueReach();
    return Rect{{reach.min.x, reach.min.y}, {-reach.min.x, reach.max.y}}.Grown(SideRoomMargin);
}

float PenControl::Length() const { return CatalogueReach().max.x + SideRoomMargin; }

void PenControl::OnFrame() {
    const Camera* camera = Camera::Main();
    // In flight, it faces the way that it will need where it lands.
    if (!pen || !followed || !camera || isTurning) return;
    const Rect view = camera->VisibleWorld();
    const Vec2 tip(followed->Position()), step = tip - lastTip, next = tip + step;
    // Where the tip will be when a turn begun now has ended.
    const Vec2 turned = tip + step * (Time::Delta() > 0 ? TurnSeconds / Time::Delta() : 0);
    lastTip = tip;
    if (!view.Contains(tip)) return;
    // How far a pen that covers so much about its tip would stand over a side, or within `ahead` of it.
    const auto overhang = [&](const Rect& reach, Vec2 at, float ahead) {
        return std::max({0.0f, view.min.x + ahead - reach.min.x - at.x, at.x + reach.max.x - (view.max.x - ahead)});
    };
    const auto fits = [&](bool isLeft, Vec2 at, float ahead) {
        return overhang(Reach(skinReach, isLeft), at, ahead) == 0;
    };
    // As it is posed now, facing either way.
    const auto posed = [&](bool isLeft) {
        return Affine::Moving(Vec2(tfPencil->LocalPosition())) * (isLeft ? Mirrored(skinReach) : skinReach);
    };
    // Where the window is too narrow to turn in time, or the camera is still on its way and neither way fits, it turns
    // round at once to the way that shows more of it.
    if (overhang(posed(!isFacingLeft), next, 0) < overhang(posed(isFacingLeft), next, 0)) return Face(!isFacingLeft, 0);
    if (!fits(isFacingLeft, tip, TurnAhead) && fits(!isFacingLeft, tip, TurnAhead) && fits(!isFacingLeft, turned, 0)) {
        Face(!isFacingLeft, TurnSeconds);
    }
}

void PenControl::Face(bool isLeft, float duration) {
    isFacingLeft = isLeft;
    isTurning = duration > 0;
    Tweens::Kill(pen->GetObject());
    const Vec3 scale{isLeft ? -1 : 1, 1, 1};
    if (!isTurning) return pen->GetObject().SetLocalScale(scale);
    Tweens::Scale(pen->GetObject(), scale, duration).OnComplete({this, [this] { isTurning = false; }});
}
