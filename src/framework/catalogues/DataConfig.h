#pragma once

// Constants of the drawing mode.
namespace DataConfig {

inline constexpr float minDistancePoint = 0.3f;
inline constexpr float speedPath = 4.1f;
inline constexpr float speedPaint = 0.98f;
// An area may be confirmed once more than this share of its pieces is covered; exactly this share is not enough.
inline constexpr float coverageThreshold = 0.8f;
// The longest that a small child is asked to hold the pen down for one stroke, at `speedPath`.
inline constexpr float longestStrokeSeconds = 4;

}  // namespace DataConfig
