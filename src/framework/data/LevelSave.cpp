/*
 * Tracks how far a player is in a theme by three positions: the frontier, the level in play and
 * the highest unlocked one. The methods do not check a level against the catalogue's size; those
 * that need the size take it as an argument.
 */
#include "framework/data/LevelSave.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"

void LevelSave::Describe(Fields& fields) {
    fields.Optional("indexLevel", indexLevel);
    fields.Optional("currentLevel", currentLevel);
    fields.Optional("unlockedLevel", unlockedLevel);
    fields.Optional("indexLevelsUnlocked", indexLevelsUnlocked);
}

void LevelSave::UnlockLevel(int level) {
    if (CheckLevelUnlocked(level)) return;
    indexLevelsUnlocked.push_back(level);
    // Unlocking 5 and then 2 leaves this at 5.
    unlockedLevel = std::max(unlockedLevel, level);
}

bool LevelSave::CheckLevelUnlocked(int index) const { return std::ranges::count(indexLevelsUnlocked, index) > 0; }

int LevelSave::GetHighestLevel(int totalLevel) const { return indexLevel < totalLevel ? indexLevel : unlockedLevel; }

void LevelSave::UpdateLevelIndex(int step) {
    // Replaying an old level changes nothing: with the frontier at 5, playing 5 with a step of 1
    // moves it to 6, but playing 3 leaves it at 5.
    if (indexLevel == currentLevel) indexLevel = currentLevel + step;
}

void LevelSave::SetHighestLevel(int totalLevel) {
    const bool hasLevelsLeft = indexLevel < totalLevel;
    if (hasLevelsLeft && !CheckLevelUnlocked(currentLevel)) {
        currentLevel = indexLevel;
    } else if (hasLevelsLeft || CheckLevelUnlocked(currentLevel + 1)) {
        currentLevel = unlockedLevel;
    } else {
        // Here the frontier is past the end and the following level is not unlocked. With 10
        // levels and both positions at 10, play returns to level 0.
        currentLevel = currentLevel == indexLevel ? 0 : currentLevel + 1;
    }
}

int LevelSave::RandomLevel(int currentLevel, int totalLevel) {
    // Without this check, the loop below would never end when the only level is the current one.
    if (totalLevel < 1 || (totalLevel == 1 && currentLevel == 0)) {
        throw std::invalid_argument("there is no other level to choose");
    }
    int level = currentLevel;
    while (level == currentLevel) level = Random::Range(0, totalLevel);
    return level;
}

void LevelSave::UpdateCurrentLevel(int level) {
    currentLevel = level;
    UnlockLevel(level);
}
