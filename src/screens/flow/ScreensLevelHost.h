#pragma once

#include "drawing/level/LevelHost.h"

// Leads a level's requests to the level flow, the in-game screen and the colour popup.
class ScreensLevelHost : public LevelHost {
public:
    bool IsPlay() const override;
    void OnDrawStart() override;

    void ShowColorPanel(const ColorContent& colors, Callback<Color> onChosen) override;
    void DisableColorPanel() override;

    void SetActiveButtonConfirmPaint(Callback<> onCompletePaint) override;
    void ResetButtonConfirmPaint() override;
    Rect GetMinMaxPositionPaint() const override;

    void UpdatePictures(const CollectionItem& item) override;
};
