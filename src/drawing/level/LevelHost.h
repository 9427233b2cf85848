#pragma once

#include "engine/core/Component.h"

struct CollectionItem;
struct ColorContent;

// All that a level asks of the game around it. The scene that plays levels has one, on an active object.
class LevelHost : public Component {
public:
    // The play flag.
    virtual bool IsPlay() const = 0;
    virtual void OnDrawStart() = 0;

    // Hands the colour popup its palette and its callback, then shows it.
    virtual void ShowColorPanel(const ColorContent& colors, Callback<Color> onChosen) = 0;
    virtual void DisableColorPanel() = 0;

    virtual void SetActiveButtonConfirmPaint(Callback<> onCompletePaint) = 0;
    virtual void ResetButtonConfirmPaint() = 0;
    // The box of the world that the pen stays in while it paints.
    virtual Rect GetMinMaxPositionPaint() const = 0;

    // For the collection screen.
    virtual void UpdatePictures(const CollectionItem& item) = 0;
};
