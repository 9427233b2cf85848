#include "drawing/picture/PictureLoader.h"

#include "drawing/level/SortingOrder.h"
#include "drawing/loader/PictureParts.h"
#include "drawing/pen/PenControl.h"
#include "drawing/picture/PaintingPictureLevel.h"
#include "drawing/picture/SpriteRendererContent.h"
#include "engine/assets/Content.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr Color PaperColor{1, 0.95f, 0.86f};
// A step lays a fine brush and holds a small pen, and these make up for it. With less paint than this, a step would
// count as covered while most of it is still blank.
constexpr float MaskScale = 2, PencilScale = 1.5f;

using PictureParts::AddSprite;

// The camera goes where the step is, so without this the desk's ornaments would show through the unpainted areas.
void AddPaper(Object& parent, AssetRef<Sprite> fill) {
    SpriteRenderer& paper = AddSprite(parent, "Paper", std::move(fill), SortingOrder::Paper);
    paper.color = PaperColor;
    paper.GetObject().SetActive(true);
}

// The brush segments take on its scale.
SpriteMask& AddEnlargedMask(Object& parent, PictureFile::Area area) {
    area.visible = Polygons::Mapped(area.visible, Affine::Scaling(Vec2(1 / MaskScale)));
    Object& mask = PictureParts::AddMask(parent, area, PictureParts::MakeFillSprite(area));
    mask.SetLocalScale(MaskScale);
    return mask.Require<SpriteMask>();
}

SpriteRendererContent& AddStep(Object& root, const PictureFile::Area& area, const std::string& path) {
    const AssetRef<Sprite> fill = PictureParts::MakeFillSprite(area);
    Object& object = Object::Create(area.id, &root);
    AddPaper(object, fill);
    auto& step = object.Add<SpriteRendererContent>();
    step.SetSprite(AddSprite(object, "Fill", fill, SortingOrder::Fill))
        .SetPattern(PictureParts::AddPattern(object, fill))
        .SetMask(AddEnlargedMask(object, area))
        .SetPolygonControl(PictureParts::AddCoverage(object, area))
        .SetTiling(PictureParts::PatternTiling);
    if (!area.bonusIds.empty()) {
        step.SetTemplate(AddSprite(object, "Bonus", Sprite::FromSvgElements(path, area.bonusIds), SortingOrder::Bonus));
    }
    return step;
}

// The lines show from the start. They are meshes, which stay sharp however near the camera comes.
void AddLine(Object& parent, const PictureFile::Stroke& stroke, const std::string& path) {
    SpriteRenderer& line = AddSprite(parent, stroke.id, PictureParts::MakeStrokeSprite(stroke), SortingOrder::Stroke);
    line.color = stroke.color;
    if (!stroke.detailIds.empty()) {
        AddSprite(line.GetObject(), "Details", Sprite::FromSvgElements(path, stroke.detailIds), SortingOrder::Detail);
    }
    line.GetObject().ForEach([](Object& object) { object.SetActive(true); });
}

AssetRef<Sprite> MakeOutlineSprite(const PictureFile& file) {
    std::vector<std::string> ids;
    for (const PictureFile::Stroke& stroke : file.strokes) {
        ids.push_back(stroke.id);
        ids.insert(ids.end(), stroke.detailIds.begin(), stroke.detailIds.end());
    }
    return Sprite::FromSvgElements(file.path, ids);
}

}  // namespace

void LoadPictureTemplate(const std::string& path, Object& root) {
    const PictureFile file = PictureFile::Read(path);
    auto& picture = root.Add<PaintingPictureLevel>();
    PictureParts::AddPressArea(root);
    picture.SetIcon(AddSprite(root, "Icon", Content::Load<Sprite>(path), SortingOrder::Icon));
    picture.SetOutline(AddSprite(root, "Outline", MakeOutlineSprite(file), SortingOrder::Stroke));
    picture.SetPenControl(PictureParts::AddPenHolder(root));
    picture.Pen().tfPencil->SetLocalScale(PencilScale);
    for (const PictureFile::Area& area : file.areas) {
        picture.AddSpriteRendererContent(AddStep(root, area, path));
        picture.AddColor(area.color);
    }
    Object& lines = Object::Create("Lines", &root);
    for (const PictureFile::Stroke& stroke : file.strokes) AddLine(lines, stroke, path);
}
