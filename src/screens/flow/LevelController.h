#pragma once

#include "framework/MonoSingleton.h"

class Level;
class PaintingPictureLevel;
struct LevelContainer;
struct LevelContent;
struct PaintingPictureContent;

// Owns the one live level, from its start to its win, skip or destruction.
class LevelController : public MonoSingleton<LevelController> {
public:
    void Describe(Fields& fields) override;

    // Replaces the live level, and shows the in-game screen for it.
    void InitLevel(const LevelContainer& levelContainer, int levelId);
    void ReloadCurrentLevel();
    // Also hides the colour popup.
    void DestroyCurrentLevel();
    // These two do nothing when no level lives. The second ends the stroke or the rub in progress.
    void EnableCurrentLevel(bool isEnable);
    void DisableLevel();
    void UndoStep();

    // The data step of a skip.
    void SkipLevel();
    // Counts every colour as chosen correctly.
    void HintCorrectColor();
    // Shows the finished picture.
    void ShowCompletePatternLevel();
    // The level's success callback.
    void LevelComplete(bool isSuccessed);
    void OnLevelStart() {}
    // Replaces the painting picture, and resumes the new one at its saved step.
    void LoadPicture(const PaintingPictureContent& content);

    Ref<::Level> Level() const;
    // The catalogue's entry of the level loaded last; null before the first.
    const LevelContent* CurrentLevelContent() const { return currentLevelContent; }
    int CurIndexLevelContent() const { return curIndexLevelContent; }

    // Taps on a correct swatch in this level. An area that is undone and chosen again counts again.
    int correctColorSelected = 0;

private:
    void ShowWinPanel();

    Ref<Object> _levelContainer, _pictureContainer;
    Ref<::Level> level;
    Ref<PaintingPictureLevel> _picture;
    const LevelContent* currentLevelContent = nullptr;
    int curIndexLevelContent = 0;
};
