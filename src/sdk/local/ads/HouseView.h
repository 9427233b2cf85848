#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

class Object;

// A banner or an MREC as the local networks draw it: a house card that is on the screen while it is shown and filled.
// Lengths are density-independent pixels.
class HouseView : public Entity {
public:
    enum class Kind { Banner, NativeBanner, Mrec };

    // Reference units to a density-independent pixel.
    static constexpr float UnitsPerDp = 2;
    static constexpr float BannerHeight = 75;
    static constexpr Vec2 BottomCenter{0.5f, 1};

    // The safe area.
    static Vec2 ScreenSize();
    static float PixelsPerDp();

    explicit HouseView(Kind kind);
    ~HouseView() override;

    // A fresh ad, which counts one impression when it is first seen.
    void Fill();
    bool IsFilled() const { return isFilled; }
    void SetShown(bool shown);

    Vec2 Size() const { return size; }
    // A view that is as wide as the screen, or wider, follows the screen's width from then on.
    void SetSize(Vec2 newSize);
    // Fractions, from the top left, of the space that the screen leaves around it.
    void SetPlace(Vec2 fractions);

    // Both come on a later frame.
    Callback<> onImpression, onClick;

private:
    void Update();
    void CreateCard();
    void PlaceCard() const;

    Kind kind;
    Vec2 size, place = BottomCenter;
    bool isFullWidth = false, isShown = false, isFilled = false, isFresh = false;
    Ref<Object> canvas, card;
};
