#pragma once

struct LevelContainer;

// Moves a theme's progress on from its `currentLevel`, which has just been won or skipped: the frontier advances if
// that was the frontier, and `currentLevel` becomes the next level to play, unlocked.
void ApplyProgressRule(const LevelContainer& container);
