/*
 * Draws reproducible numbers from a 64-bit state. The free functions share one stream per
 * application, so each draw shifts the results of later callers.
 */
#include "engine/core/Random.h"

#include "engine/core/AppSlot.h"

// SplitMix64.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

// A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and rounding cannot reach 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracted in 64 bits, as the span from the lowest to the highest int overflows an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

void Random::Seed(std::uint64_t seed) { AppSlot<RandomStream>() = RandomStream(seed); }
RandomStream Random::Fork() { return RandomStream(AppSlot<RandomStream>().Next()); }
float Random::Value() { return AppSlot<RandomStream>().Value(); }
float Random::Range(float min, float max) { return AppSlot<RandomStream>().Range(min, max); }
int Random::Range(int min, int max) { return AppSlot<RandomStream>().Range(min, max); }
std::size_t Random::Index(std::size_t count) { return count == 0 ? 0 : AppSlot<RandomStream>().Next() % count; }
