#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"

class Sprite;
class Texture;

// Paints circles into the texture of its object's sprite, where a brush object lies over a collider.
// The sprite must be made from a texture, and whoever reads the pointer calls the two handlers.
class BasePaint : public Component {
public:
    void Describe(Fields& fields) override;

    // Runs on the first frame.
    virtual void InitializeEverything();
    // Pushes the marks to the texture.
    virtual void UpdateTexture();
    void ResetCanvas();

    void OnMouseButtonHold();
    // Marks that were not pushed yet go out with the next push.
    void OnMouseButtonUp() { textureNeedsUpdate = false; }

    // These mark the buffer only; what falls outside it is left out.
    void DrawCircle(Vec2 worldPoint);
    void DrawFilledCircle(int x, int y, int radius);
    void MarkPixelToChange(int x, int y, Color32 color);
    // A square that reaches `thickness` pixels from its middle.
    void MarkPixelsToColour(Vec2 centerPixel, int thickness, Color colorPen);

    Vec2 WorldToPixelCoordinates(const Object& transform, Vec2 worldPosition) const;

    Color32 penColor{255, 0, 0, 255};
    // Otherwise it pushes at most once in `textureUpdateSpeed` seconds.
    bool realTimeTexUpdate = true;
    float textureUpdateSpeed = 0.1f;
    LayerMask Drawing_Layers;
    // The circle's radius; 0 paints one pixel.
    int penThickness = 0;
    // The brush.
    Ref<Object> path;
    Color resetColour;
    // The canvas is reset on the first frame.
    bool Reset = false;

private:
    void OnFirstFrame() override { InitializeEverything(); }
    void MarkRow(int y, int middle, int reach, Color32 color);

    double nextTextureUpdate = 0;
    AssetRef<Sprite> drawableSprite;
    AssetRef<Texture> drawableTexture;
    int width = 0, height = 0;
    bool textureNeedsUpdate = false;
    // The buffer, row by row from the bottom. While it is ahead of the texture, it is not read from that again.
    std::vector<Color32> cur_colors;
    bool hasUnpushedMarks = false;
    std::vector<Color32> cleanColoursArray;
};
