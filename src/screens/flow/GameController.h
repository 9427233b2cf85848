#pragma once

#include "framework/MonoSingleton.h"
#include "framework/data/LevelContainer.h"

struct PaintingPictureContent;

// Runs the drawing mode's sequence of levels: the theme being played, its progress, and the moves between levels.
class GameController : public MonoSingleton<GameController> {
public:
    // How long the loading overlay's bar fills between two levels.
    static constexpr float LevelChangeSeconds = 3;

    // These serve other scenes too, and need no instance.
    static ::LevelContainer ContainerOf(ModeType modeType);
    // Whether the level has been won or skipped, at the frontier or ahead of it.
    static bool HasFinished(ModeType modeType, int level);
    // Changes to the drawing scene, which opens on that level in place of the theme picker.
    static void RequestLevel(ModeType modeType, int level);
    // Answers false when none was requested.
    static bool StartRequestedLevel();

    // Starts a theme at its frontier.
    void SelectMode(ModeType modeType);
    // Starts the other theme.
    void SwapMode() { SelectMode(OtherMode()); }
    ModeType CurrentMode() const { return _currentMode; }
    ModeType OtherMode() const { return _currentMode == ModeType::TOLVANE ? ModeType::MIRRET : ModeType::TOLVANE; }
    void StartGame();

    // Also unlocks it. A level past the theme's last is its first.
    void LoadLevel(int level);
    // The same, behind the loading overlay.
    void NextLevel(int level);
    // Credits the level that was just won or skipped, and saves.
    void UpdateData();
    void ChangeGameState(bool isPlay) { IsPlay = isPlay; }
    void DestroyCurrentLevel();
    // Puts a painting picture in the place of the level.
    void LoadPictureLevel(const PaintingPictureContent& content);

    // Empty until a theme is chosen.
    ::LevelContainer LevelContainer;
    // From the first press on a level until it ends or is left.
    bool IsPlay = false;

private:
    void StartTheme(ModeType modeType, int level);

    ModeType _currentMode{};
};
