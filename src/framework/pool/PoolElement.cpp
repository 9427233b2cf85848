/*
 * Moves a pooled object and returns it, now or after a delay. `pool` only decides between
 * destroying and returning; the return itself goes through `PoolManager`.
 */
#include "framework/pool/PoolElement.h"

#include "engine/tween/Tweens.h"
#include "framework/pool/PoolManager.h"
#include "framework/utility/FrameWorkUtility.h"

void PoolElement::SetPosition(Vec3 position) { GetObject().SetPosition(position); }
void PoolElement::SetRotation(Quat rotation) { GetObject().SetRotation(rotation); }
void PoolElement::SetScale(Vec3 scale) { GetObject().SetLocalScale(scale); }
void PoolElement::SetEulerAngles(Vec3 degrees) { GetObject().SetRotation(FromEuler(degrees)); }

void PoolElement::DespawnSelf() {
    if (!pool) return GetObject().Destroy();
    // A failed return is logged and does not reach the caller, which may be a timer.
    try {
        PoolManager::Instance().DespawnObject(GetObject());
    } catch (const std::exception& error) {
        FrameWorkUtility::Log(error);
    }
}

void PoolElement::DespawnSelf(float delay) {
    // Zero or a negative delay returns the object within this call, without a timer.
    if (delay <= 0) return DespawnSelf();
    Tweens::DelayedCall(delay, Clock::Real, {this, [this] { DespawnSelf(); }});
}
