/*
 * Plays a particle effect while a randomly chosen word sprite pops up, rises and fades out.
 */
#include "drawing/draw/ItemFxDoneStepDraw.h"

#include "engine/assets/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float PopSeconds = 0.15f, FadeSeconds = 0.5f;
// As a share of the rise.
constexpr float FadeStart = 0.8f;

}  // namespace

void ItemFxDoneStepDraw::Describe(Fields& fields) {
    fields.Required("graphic", graphic);
    fields.Required("particle", particle);
    fields.Optional("up", up);
    fields.Optional("duration", duration);
    fields.Required("allSprites", allSprites);
}

void ItemFxDoneStepDraw::Play() {
    particle->Play();
    tween.Kill();
    RandomText();

    Object& word = graphic->GetObject();
    // An earlier play leaves the word raised, full-sized and transparent, so all three are reset
    // before the new sequence.
    word.SetLocalPosition(Vec3(0));
    word.SetLocalScale(0);
    graphic->color = Color::White();
    // With a duration of 3 the pop ends at 0.15 s, the fade runs from 2.4 to 2.9 s and the rise
    // ends at 3 s.
    tween = Sequence(*this)
                .Append(Tweens::Scale(word, 1, PopSeconds).SetEase(Ease::OutBounce))
                .Join(Tweens::MoveY(word, word.Position().y + up, duration))
                .Insert(duration * FadeStart, Tweens::Fade(*graphic, 0, FadeSeconds));
}

void ItemFxDoneStepDraw::RandomText() { graphic->sprite = allSprites.at(Random::Index(allSprites.size())); }
