#pragma once

#include <vector>

class Fields;

// The progress in one theme. Levels are named by their positions in the theme's catalogue.
struct LevelSave {
    void Describe(Fields& fields);

    void UnlockLevel(int level);
    bool CheckLevelUnlocked(int index) const;
    // The frontier, or the highest unlocked level once the frontier is past the end.
    int GetHighestLevel(int totalLevel) const;
    bool IsFinishAllLevelContent(int totalLevel) const { return indexLevel >= totalLevel; }
    // Moves the frontier on, if that is the level being played.
    void UpdateLevelIndex(int step);
    // Chooses the level to go on with.
    void SetHighestLevel(int totalLevel);
    // Any level but the one given. Throws when there is no other.
    static int RandomLevel(int currentLevel, int totalLevel);
    void UpdateCurrentLevel(int level);

    // The frontier: the furthest level reached.
    int indexLevel = 0;
    // The level being played, or the one that "next" loads.
    int currentLevel = 0;
    // The highest of `indexLevelsUnlocked`.
    int unlockedLevel = 0;
    // In the order of unlocking.
    std::vector<int> indexLevelsUnlocked{0};
};
