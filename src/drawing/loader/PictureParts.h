#pragma once

#include "drawing/loader/PictureFile.h"
#include "engine/assets/Asset.h"

class Object;
class PenControl;
class PolygonControl;
class Sprite;
class SpriteRenderer;

// The objects that the templates of levels and of painting pictures are built from.
namespace PictureParts {

// Repeats of the pattern to a world unit.
inline constexpr Vec2 PatternTiling{1.2f};

// White, and sharp at any zoom.
AssetRef<Sprite> MakeFillSprite(const PictureFile::Area& area);
AssetRef<Sprite> MakeStrokeSprite(const PictureFile::Stroke& stroke);

// Each of these three is a new child, and inactive.
SpriteRenderer& AddSprite(Object& parent, std::string name, AssetRef<Sprite> sprite, int sortingOrder);
SpriteRenderer& AddPattern(Object& parent, AssetRef<Sprite> fill);
// Blinks a pattern between full colour and faint, endlessly: until the tweens of its material are killed.
void BlinkPattern(SpriteRenderer& pattern);
// It has a `SpriteMask` and a `BrushLayer`.
Object& AddMask(Object& parent, const PictureFile::Area& area, AssetRef<Sprite> fill);

// On the object itself, with the area's collider.
PolygonControl& AddCoverage(Object& object, const PictureFile::Area& area);
// Puts the root on the layer `Level`, with a collider that a press anywhere on the screen hits.
void AddPressArea(Object& root);
// Its home is beyond the right side of the screen.
PenControl& AddPenHolder(Object& root);

}  // namespace PictureParts
