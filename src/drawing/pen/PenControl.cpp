#include "drawing/pen/PenControl.h"

#include "drawing/pen/Pen.h"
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
    GetObject().SetParent(&point);
    Tweens::LocalMove(GetObject(), Vec3(0), duration);
}

void PenControl::HidePen() { Tweens::Move(GetObject(), cachedPos, HomeSeconds); }

void PenControl::SetColorPen(Color newColor) {
    if (pen) pen->SetColorPen(newColor);
    color = newColor;
}

void PenControl::UpdatePen() {
    GameobjectExtension::DestroyAllChild(*tfPencil);
    pen = nullptr;
    const DataManager& data = DataManager::Instance();
    const SkinContent* skin = data.GetAsset<SkinAsset>()->FindPen(data.GetData<DataUser>()->GetSelectedPen());
    if (!skin) return;
    pen = Instantiate<Pen>(skin->pen, tfPencil.Get());
    pen->GetObject().SetLocalPosition(Vec3(0));
    pen->SetColorPen(color);
}
