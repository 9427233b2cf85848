#pragma once

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

// Throws out sprites, in a burst or steadily, in the scene or in the UI. Its lengths are art units.
class ParticleSystem : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(const DrawContext& context) override;

    // All three also reach the systems below its object. After `Stop`, what is in the air lives out its time.
    void Play();
    void Stop();
    bool IsPlaying() const;

    // Multiplies the colour of each new particle.
    Color startColor;

private:
    // Content writes it as [min, max], or as one number.
    using Range = Vec2;

    struct Particle {
        Vec2 position, velocity;
        float age, lifetime;
        float size, degrees, spin;
        // Sets it apart from the others in its flutter and twinkle, from 0 to 1.
        float phase;
        std::size_t sprite;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void Restart();
    void Emit(float seconds);
    void BeginRound();
    // `fan` goes from 0 to 1 across the spread; `reach` multiplies the speed.
    void Spawn(std::size_t sprite, float fan, float reach);
    void SpawnAtRandom();
    void Move(Particle& particle, float seconds) const;
    Affine Placement(const Particle& particle) const;
    float Pick(Range range) { return random.Range(range.x, range.y); }
    Vec2 PickInBox(Vec2 boxSize) { return {Pick({-0.5f, 0.5f}) * boxSize.x, Pick({-0.5f, 0.5f}) * boxSize.y}; }
    std::size_t PickIndex(std::size_t count) { return random.Range(0, static_cast<int>(count)); }

    // A particle takes one of each, at random.
    std::vector<AssetRef<Sprite>> sprites;
    std::vector<Color> colors;

    // A round lasts `duration` seconds. It throws `burst` particles as it begins, and then `rate` a second.
    int burst = 0;
    float rate = 0, duration = 1;
    // With rings, the burst is spaced evenly in so many, from the outside in; they take the sprites in turn.
    int rings = 0;
    // Before the first round.
    float delay = 0;
    bool loop = false, playOnEnable = true;
    Clock clock = Clock::Game;
    // Each round picks a place in the box `roundBox`, and each particle one in the box `box` around that.
    Vec2 roundBox{0}, box{0};

    Range lifetime{1}, speed{0};
    // In degrees from the right, anticlockwise; `spread` is the whole width of the fan.
    float angle = 90, spread = 360;
    // Pulls down, or up when negative.
    float gravity = 0;
    float drag = 0;
    // The sprite's longer side.
    Range size{32};
    // Degrees at birth, and degrees a second. With `faceMotion` the sprite's right points where it flies instead.
    Range rotation{0}, spin{0};
    bool faceMotion = false;
    // The share of its life over which it grows at first, and over which it fades and shrinks at last.
    float grow = 0, fade = 0.3f, shrink = 0;
    // Times a second that it turns over like paper, and that it pulses.
    float flutter = 0, twinkle = 0;

    std::vector<Particle> particles;
    RandomStream random;
    bool isEmitting = false, hasRoundBegun = false;
    // Below 0 during the delay.
    float roundTime = 0;
    // The fraction of a particle that `rate` has left over.
    float owed = 0;
    Vec2 roundPlace{0};
};
