#pragma once

// The stars of a rating, which count from 0.
namespace Stars {

// The last: it rates the game, where one before it asks what could be better.
inline constexpr int Fifth = 4;

}  // namespace Stars
