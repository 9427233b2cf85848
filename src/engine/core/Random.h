#pragma once

#include <cstdint>

// A small generator whose numbers depend on nothing but its seed.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    // From 0 to below 1.
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // From `min` to below `max`; `min` when that range is empty.
    int Range(int min, int max);

private:
    std::uint64_t state;
};

// The application's seeded stream.
namespace Random {

void Seed(std::uint64_t seed);
// A stream of its own, for something that draws many numbers and should not shift everyone else's.
RandomStream Fork();
float Value();
float Range(float min, float max);
int Range(int min, int max);
// A position in a list of this length; 0 for an empty one.
std::size_t Index(std::size_t count);

}  // namespace Random
