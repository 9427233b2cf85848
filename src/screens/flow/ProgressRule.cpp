/*
 * Works out the next level from the old frontier and the level just finished, then writes both
 * back to the theme's save record.
 */
#include "screens/flow/ProgressRule.h"

#include "engine/core/Log.h"
#include "framework/data/LevelContainer.h"

namespace {

// With ten levels and the frontier at 4, finishing 2 gives 4, finishing 4 gives 5, 7 gives 8 and 9
// gives 4. In a finished theme, 9 gives 0.
int LevelAfter(int finished, int frontier, int levelCount, bool isThemeDone) {
    if (finished + 1 == levelCount) return isThemeDone ? 0 : frontier;
    return isThemeDone || finished >= frontier ? finished + 1 : frontier;
}

}  // namespace

void ApplyProgressRule(const LevelContainer& container) {
    LevelSave& save = *container.LevelSave;
    const int frontier = save.indexLevel, finished = save.currentLevel;
    // Taken before the frontier moves below.
    const bool isThemeDone = container.IsFinishAllLevelContent();
    Log::Info("{}", isThemeDone);

    if (finished == frontier) save.indexLevel = finished + 1;
    save.UpdateCurrentLevel(LevelAfter(finished, frontier, container.GetTotalLevel(), isThemeDone));
    Log::Info("{}", container.GetHighestLevel());

    if (!save.CheckLevelUnlocked(finished) && !isThemeDone) save.UpdateCurrentLevel(container.GetHighestLevel());
}
