#pragma once

// States for a game to be in. These two stand outside the namespace, which has an `EnumGameState` of its own.
enum class EnumGameState { NONE, OPEN, PLAY, PAUSE };
enum class EnumGamePlayState { NONE, START, PAUSE = 3, RESUME, FINISH };

namespace MyLib {

enum class EnumGameState { None, Play, Paused, Finish };

}  // namespace MyLib
