/*
 * Shows a random word, then runs two animations side by side: a three-step pop of the word's
 * image, and a rise of the whole object that ends in its destruction. `SetData` prepares the flat
 * starting shape and activates the object, so it comes before `Play`.
 */
#include "framework/ui/ItemEmoji.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/catalogues/CongratsAsset.h"
#include "framework/data/DataManager.h"

namespace {

constexpr Vec3 PeakScale{1.25f, 1.25f, 0}, RestScale{1, 1, 0};
constexpr float RiseDistance = 50, RiseSeconds = 1;

}  // namespace

void ItemEmoji::Describe(Fields& fields) {
    fields.Optional("fxCongrats", fxCongrats);
    fields.Required("imgCongrats", imgCongrats);
    fields.Optional("animSpeed", animSpeed);
    fields.Optional("worldPos", worldPos);
    fields.Optional("canvas", canvas);
}

ItemEmoji& ItemEmoji::SetData() {
    imgCongrats->sprite = DataManager::Instance().GetAsset<CongratsAsset>()->GetRandom();
    Object& word = imgCongrats->GetObject();
    // Only y becomes 0. The width stays, so the word unfolds from a line.
    word.SetLocalScale(word.LocalScale() * Vec3(1, 0, 1));
    GetObject().SetActive(true);
    return *this;
}

ItemEmoji& ItemEmoji::SetPositionEmoji(Vec3 position) {
    worldPos = position;
    return *this;
}

void ItemEmoji::Play() {
    Tweens::Kill(*imgCongrats);
    Object& word = imgCongrats->GetObject();
    // The steps run in turn: at 0.15 s each the pop takes 0.45 s, within the 1 s rise.
    Sequence(word)
        .Append(Tweens::ScaleY(word, 1, animSpeed))
        .Append(Tweens::Scale(word, PeakScale, animSpeed))
        .Append(Tweens::Scale(word, RestScale, animSpeed));

    Object& self = GetObject();
    // The goal is relative to where the object is now: from y = 20 it rises to 70.
    Tweens::AnchoredMoveY(self, self.AnchoredPosition().y + RiseDistance, RiseSeconds)
        .SetEase(Ease::InQuad)
        .OnComplete({&self, &Object::Destroy});
}

Vec2 ItemEmoji::WorldToCanvasPosition(const Object& canvas, const Camera& camera, Vec3 position) {
    return canvas.LocalRect().PointAt(Vec2(camera.WorldToViewport(position)));
}
