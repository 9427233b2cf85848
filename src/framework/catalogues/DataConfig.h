#pragma once

// Constants of the drawing mode.
namespace DataConfig {

inline constexpr float minDistancePoint = 0.3f;
inline constexpr float speedPath = 4.1f;
inline constexpr float speedPaint = 0.98f;

}  // namespace DataConfig
