#pragma once

// The scenes that a player can be sent to.
namespace SceneNames {

inline constexpr const char* Home = "Home";
inline constexpr const char* Drawing = "Krellbin";
inline constexpr const char* MixBeats = "Pomvatte";

}  // namespace SceneNames
