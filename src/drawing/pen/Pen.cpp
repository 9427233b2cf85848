/*
 * Colours the pen and plays the animation that fits its movement. OnFrame compares the position
 * with the last one at intervals of `_updateTime`, UpdateState turns the difference into a
 * direction, and PlayAnimationPen plays it if it is new.
 */
#include "drawing/pen/Pen.h"

#include "engine/animation/Skeleton.h"
#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float TintDelay = 0.05f;
constexpr float SmallestMove = 1e-5f;

}  // namespace

void Pen::DirectionCode::Describe(Fields& fields) {
    fields.Required("State", State);
    fields.Required("Code", Code);
}

void Pen::Describe(Fields& fields) {
    fields.Required("_codes", _codes);
    fields.Optional("changeColorElement", changeColorElement);
    fields.Required("_meshPen", _meshPen);
    fields.Required("anim", anim);
    fields.Optional("_updateTime", _updateTime);
}

void Pen::SetColorPen(Color color) {
    for (const Ref<SpriteRenderer>& part : changeColorElement) part->color = color;
    // The sprites change at once; the mesh follows after the delay, and TintMesh waits further
    // until it has a material.
    Tweens::DelayedCall(TintDelay, Clock::Real, {this, [this, color] { Start(TintMesh(color)); }});
}

Routine Pen::TintMesh(Color color) {
    while (_meshPen->materials.empty()) co_await NextFrame();
    _meshPen->OwnMaterial().SetColor("_Color", color);
}

void Pen::PlayAnimationPen(DirectionState state) {
    if (state == _lastState) return;
    // Searched from the back, so the last of several entries for a state wins.
    const auto entry = std::ranges::find(_codes.rbegin(), _codes.rend(), state, &DirectionCode::State);
    if (entry == _codes.rend()) throw ContentError("the pen has no animation for " + EnumName(state));
    anim->SetAnimation(entry->Code, false);
    _lastState = state;
}

Pen::DirectionState Pen::UpdateState(Vec3 last, Vec3 current) {
    const Vec3 move = current - last;
    if (glm::length(move) < SmallestMove || Vec2(move) == Vec2(0)) return DirectionState::Idle;
    // A move of (3, -2) is Right, one of (2, -2) is Down.
    if (std::abs(move.x) > std::abs(move.y)) return move.x > 0 ? DirectionState::Right : DirectionState::Left;
    return move.y > 0 ? DirectionState::Up : DirectionState::Down;
}

// `_lastState` begins as Up, so without this a first move upwards would play nothing.
void Pen::OnFirstFrame() { PlayAnimationPen(DirectionState::Idle); }

void Pen::OnFrame() {
    if (_targetTime >= Time::Now()) return;
    _targetTime = Time::Now() + _updateTime;
    const Vec3 position = GetObject().Position();
    PlayAnimationPen(UpdateState(_lastPosition, position));
    // Smaller moves are left to add up, so that a slow drift is noticed in the end.
    if (glm::distance(_lastPosition, position) >= SmallestMove) _lastPosition = position;
}
