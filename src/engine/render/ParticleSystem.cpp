/*
 * Keeps a list of live particles, throws new ones in timed rounds, and adds a sprite to the draw
 * list for each. `Restart` arms the emitter and leaves the throwing to `OnFrame`, which moves the
 * old particles, drops the expired ones and then lets `Emit` spawn. What a particle draws at
 * random is stored at its birth, and `Placement` and `Draw` work out its looks from that and its
 * age.
 */
#include "engine/render/ParticleSystem.h"

#include <fmt/core.h>

#include "engine/assets/Content.h"
#include "engine/assets/Fields.h"

namespace {

// Far more than any effect needs, and far less than would stall a frame.
constexpr int MostThrown = 1000;
// A twinkling particle shrinks by this share of its size.
constexpr float TwinkleDepth = 0.5f;
// Paper that is seen edge on keeps this share of its height.
constexpr float ThinnestFlutter = 0.25f;

// Rises from 0 to 1 as `progress` goes from 0 to `share`, and arrives gently.
float Ramp(float progress, float share) { return share > 0 ? ApplyEase(Ease::OutQuad, Clamp01(progress / share)) : 1; }

// Between 0 and 1, once for each whole number.
float Wave(float turns) { return 0.5f + 0.5f * std::sin(2 * Pi * turns); }

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("startColor", startColor);
    fields.Optional("sprites", sprites);
    fields.Optional("colors", colors);
    fields.Optional("burst", burst);
    fields.Optional("rate", rate);
    fields.Optional("rings", rings);
    fields.Optional("duration", duration);
    fields.Optional("delay", delay);
    fields.Optional("loop", loop);
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("clock", clock);
    fields.Optional("roundBox", roundBox);
    fields.Optional("box", box);
    fields.Optional("lifetime", lifetime);
    fields.Optional("speed", speed);
    fields.Optional("angle", angle);
    fields.Optional("spread", spread);
    fields.Optional("gravity", gravity);
    fields.Optional("drag", drag);
    fields.Optional("size", size);
    fields.Optional("rotation", rotation);
    fields.Optional("spin", spin);
    fields.Optional("faceMotion", faceMotion);
    fields.Optional("grow", grow);
    fields.Optional("fade", fade);
    fields.Optional("shrink", shrink);
    fields.Optional("flutter", flutter);
    fields.Optional("twinkle", twinkle);
    fields.Action("Play", {this, &ParticleSystem::Play});
    fields.Action("Stop", {this, &ParticleSystem::Stop});
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetObject().GetAllInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetObject().GetAllInChildren<ParticleSystem>()) system->isEmitting = false;
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(GetObject().GetAllInChildren<ParticleSystem>(), [](const ParticleSystem* system) {
        return system->IsRunning() && (system->isEmitting || !system->particles.empty());
    });
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Restart();
}

// Unlike `Stop`, this also drops what is in the air, so nothing old shows up when it is enabled
// again.
void ParticleSystem::OnDisable() {
    isEmitting = false;
    particles.clear();
}

void ParticleSystem::OnFrame() {
    const float seconds = Time::Delta(clock);
    for (Particle& particle : particles) Move(particle, seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Real time runs on during a pause, which must not be made up for with a flood of particles.
    if (isEmitting) Emit(std::min(seconds, static_cast<float>(Time::MaxDelta)));
}

// Resets the emission but keeps the particles in the air. The limits are checked first, so a throw
// leaves the state as it was.
void ParticleSystem::Restart() {
    if (burst > MostThrown || rate > MostThrown) {
        throw ContentError(fmt::format("\"burst\" and \"rate\" may be {} at most", MostThrown));
    }
    random = Random::Fork();
    // Without sprites nothing is emitted, which also keeps `BeginRound` from taking a remainder by
    // zero.
    isEmitting = !sprites.empty();
    hasRoundBegun = false;
    roundTime = -delay;
    owed = 0;
}

void ParticleSystem::Emit(float seconds) {
    roundTime += seconds;
    if (roundTime < 0) return;
    if (!std::exchange(hasRoundBegun, true)) BeginRound();
    // At a rate of 30 and 60 frames a second, 0.5 is owed per frame, so a particle comes every
    // second frame. The rest carries over, even into the next round.
    for (owed += rate * seconds; owed >= 1; --owed) SpawnAtRandom();
    if (roundTime < duration) return;
    // Subtracting keeps the overshoot: with a duration of 1, a round that ends at 1.02 starts the
    // next at 0.02, so loops do not drift. A call ends one round at most, and the next burst waits
    // for the following call.
    roundTime -= duration;
    hasRoundBegun = false;
    isEmitting = loop;
}

void ParticleSystem::BeginRound() {
    roundPlace = PickInBox(roundBox);
    for (int i = 0; i < burst; ++i) {
        if (rings > 0) {
            // With 3 rings the reaches are 1, 0.75 and 0.5; dividing by `rings + 1` keeps the
            // innermost above 0.
            const float reach = 1 - static_cast<float>(i % rings) / static_cast<float>(rings + 1);
            // The fan stops short of 1, so in a full circle the last particle does not fall on the
            // first. With a burst of 12 in 3 rings, neighbours are 30 degrees apart and those of
            // one ring 90.
            Spawn(i % rings % sprites.size(), static_cast<float>(i) / static_cast<float>(burst), reach);
        } else {
            SpawnAtRandom();
        }
    }
}

void ParticleSystem::SpawnAtRandom() {
    const std::size_t sprite = PickIndex(sprites.size());
    Spawn(sprite, random.Value(), 1);
}

// With `angle` 90 and `spread` 60, a `fan` of 0, 0.5 and 1 gives 60, 90 and 120 degrees. The
// initialisers run in the order written, so reordering them changes which random draw each field
// gets.
void ParticleSystem::Spawn(std::size_t sprite, float fan, float reach) {
    const Vec2 direction = Affine::Turning(angle + (fan - 0.5f) * spread).x;
    particles.push_back({.position = roundPlace + PickInBox(box),
                         .velocity = direction * Pick(speed) * reach,
                         .age = 0,
                         .lifetime = Pick(lifetime),
                         .size = Pick(size),
                         .degrees = Pick(rotation),
                         .spin = Pick(spin),
                         .phase = random.Value(),
                         .sprite = sprite,
                         .color = colors.empty() ? startColor : startColor * colors[PickIndex(colors.size())]});
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.velocity.y -= gravity * seconds;
    // Exponential decay does not depend on the frame rate: two half steps multiply to the same as
    // a whole one. A `drag` of 1 leaves about 37% after a second.
    particle.velocity *= std::exp(-drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.degrees += particle.spin * seconds;
    if (faceMotion) particle.degrees = glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x));
}

// From a space in which the sprite's longer side is 1.
Affine ParticleSystem::Placement(const Particle& particle) const {
    const float progress = particle.age / particle.lifetime;
    Vec2 scale(particle.size * Ramp(progress, grow) * Ramp(1 - progress, shrink));
    if (twinkle > 0) scale *= 1 - TwinkleDepth * Wave(particle.age * twinkle + particle.phase);
    if (flutter > 0) scale.y *= Lerp(ThinnestFlutter, 1.0f, Wave(particle.age * flutter + particle.phase));
    // Applied from right to left: scaled, turned, then moved, so flutter squeezes the sprite's own
    // height whichever way it is turned.
    return Affine::Moving(particle.position) * Affine::Turning(particle.degrees) * Affine::Scaling(scale);
}

void ParticleSystem::Draw(const DrawContext& context) {
    const Affine artToScreen = context.toScreen * Affine::Scaling(Vec2(context.artUnit));
    const Color tint = Tint(context);
    for (const Particle& particle : particles) {
        const AssetRef<Sprite>& sprite = sprites[particle.sprite];
        const Vec2 sides = sprite->Bounds().Size();
        const Color faded = Color::White().WithAlpha(Ramp(1 - particle.age / particle.lifetime, fade));
        // A sprite of 200 by 100 becomes 1 by 0.5, so that `size` sets its longer side.
        context.list.AddSprite(sprite, Rect::Around({0, 0}, sides / std::max(sides.x, sides.y)),
                               artToScreen * Placement(particle), tint * particle.color * faded);
    }
}
