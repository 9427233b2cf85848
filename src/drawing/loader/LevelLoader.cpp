/*
 * Turns a picture file into a level's object tree: a root with the `Level`, and below it the draw,
 * paint and blueprint controllers, the icon and the pen. Each stroke and each area then adds one
 * entry to several lists in different controllers, and these entries belong together by their
 * index alone. The controllers must therefore exist before the first stroke or area is added, and
 * the lists must grow in step.
 */
#include "drawing/loader/LevelLoader.h"

#include "drawing/camera/ViewFitter.h"
#include "drawing/draw/DrawController.h"
#include "drawing/draw/PathContent.h"
#include "drawing/level/BlueprintController.h"
#include "drawing/level/Level.h"
#include "drawing/level/SortingOrder.h"
#include "drawing/loader/PictureParts.h"
#include "drawing/paint/PaintContent.h"
#include "drawing/paint/PaintController.h"
#include "drawing/paint/PolygonControl.h"
#include "drawing/pen/PenControl.h"
#include "engine/geometry/SplinePath.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Every fifth frame at 60 a second. A segment is drawn by itself for a second, and a wide one costs software GL much,
// so this bounds what rubbing costs.
constexpr float BrushTickSeconds = 0.08f;

using PictureParts::AddSprite;

// The spline takes the stroke's points as they were read, in world units, while the line renderer
// gets only its colour and order here. The "Guide" object starts out empty.
PathContent& AddTrace(Object& parent, const PictureFile::Stroke& stroke) {
    Object& object = Object::Create(stroke.id, &parent);
    auto& trace = object.Add<PathContent>();
    trace.radius = stroke.radius;
    trace.tfContainer = Object::Create("Guide", &object);
    trace.splinePath = object.Add<SplinePath>();
    trace.splinePath->path = Spline(stroke.points);
    trace.lineRenderer2 = Object::Create("Line", &object).Add<FastLineRenderer>();
    trace.lineRenderer2->color = stroke.color;
    trace.lineRenderer2->sortingOrder = SortingOrder::DrawnLine;
    return trace;
}

// One object that shows all these elements of the file; none where there are none.
std::vector<Ref<Object>> AddElements(Object& parent, std::string name, const std::string& path,
                                     const std::vector<std::string>& ids, int sortingOrder) {
    if (ids.empty()) return {};
    return {AddSprite(parent, std::move(name), Sprite::FromSvgElements(path, ids), sortingOrder).GetObject()};
}

// Adds one entry each to `pathContents`, `paths` and `drawTemplates`, so index 2 means the third
// stroke of the file in all three. An entry is added even for a stroke without details, as an
// empty list, to keep the later indices aligned.
void AddStroke(Level& level, const PictureFile::Stroke& stroke, const std::string& path) {
    level.draw->pathContents.emplace_back(AddTrace(level.draw->GetObject(), stroke));

    Object& look = Object::Create(stroke.id, &level.blueprint->GetObject());
    SpriteRenderer& line = AddSprite(look, "Stroke", PictureParts::MakeStrokeSprite(stroke), SortingOrder::Stroke);
    line.color = stroke.color;
    level.blueprint->paths.emplace_back(line);
    level.blueprint->drawTemplates.push_back(
        {AddElements(look, "Details", path, stroke.detailIds, SortingOrder::Detail)});
}

void AddArea(Level& level, const PictureFile::Area& area, const std::string& path) {
    // The mask, the flat fill and the pattern share this one sprite, so their outlines agree
    // exactly.
    const AssetRef<Sprite> fill = PictureParts::MakeFillSprite(area);

    Object& object = Object::Create(area.id, &level.paint->GetObject());
    auto& content = object.Add<PaintContent>();
    content.renderRate = BrushTickSeconds;
    content.sortingLayer = SortingOrder::Brush;
    content.polygonControl = PictureParts::AddCoverage(object, area);
    content.mask = PictureParts::AddMask(object, area, fill);
    level.paint->paintContents.emplace_back(content);
    // Goes in beside the area's `PaintContent`, at the same index; `paintTemplates` below must
    // match them too.
    level.paint->levelColor.push_back(area.palette);

    Object& look = Object::Create(area.id, &level.blueprint->GetObject());
    level.blueprint->paintTemplates.push_back({
        .ListSprites = {AddSprite(look, "Fill", fill, SortingOrder::Fill)},
        .ListDrawPattern = {PictureParts::AddPattern(look, fill)},
        .ListBonus = AddElements(look, "Bonus", path, area.bonusIds, SortingOrder::Bonus),
    });
}

}  // namespace

void LoadLevelTemplate(const std::string& path, Object& root) {
    const PictureFile file = PictureFile::Read(path);
    // `PictureFile::Read` accepts an area without a palette, but a level needs one to offer
    // colours. The check comes before anything is added to `root`, so a file that fails it leaves
    // `root` untouched.
    for (const PictureFile::Area& area : file.areas) {
        if (area.palette.colors.empty()) {
            throw ContentError(path + ": " + area.id +
                               ": it has no data-palette; give it 3 or 4 colours, its fill among them");
        }
    }

    auto& level = root.Add<Level>();
    root.Add<ViewFitter>();
    PictureParts::AddPressArea(root);
    level.Name = file.name;
    // `AddPressArea` has just set the root's layer, so it must run before this line for presses to
    // look at the right one.
    level.LevelLayer = {root.layer};
    level.Icon = AddSprite(root, "Icon", Content::Load<Sprite>(path), SortingOrder::Icon);
    level.draw = Object::Create("Draw", &root).Add<DrawController>();
    level.paint = Object::Create("Paint", &root).Add<PaintController>();
    level.blueprint = Object::Create("Blueprint", &root).Add<BlueprintController>();
    level.blueprint->tiling = PictureParts::PatternTiling;
    // Both phases move the same pen holder.
    level.draw->pen = level.paint->pen = PictureParts::AddPenHolder(root);

    for (const PictureFile::Stroke& stroke : file.strokes) AddStroke(level, stroke, path);
    // The areas' fills all have the same sorting order. That works because reading the file has
    // already cut from each area what later areas hide, so no two fills compete for the same
    // place.
    for (const PictureFile::Area& area : file.areas) AddArea(level, area, path);
}
