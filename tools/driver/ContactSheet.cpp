/*
 * Lays out a grid that shows each file of a content folder as a picture with its caption.
 * `Describe` binds the settings, and the first frame lists the files, divides the rectangle into
 * cells and fills them. `ShowLevel` and `ShowSkeleton` each fill the picture box and return the
 * text for the caption box below it.
 */
#include "ContactSheet.h"

#include "drawing/level/Level.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Fractions of a cell.
constexpr Rect PictureBox{{0.05f, 0.16f}, {0.95f, 0.97f}}, CaptionBox{{0, 0.02f}, {1, 0.15f}};
constexpr float CaptionSize = 30;

Object& AddBox(Object& parent, const Rect& anchors) {
    Object& box = Object::Create("Box", &parent);
    box.SetAnchors(anchors);
    return box;
}

}  // namespace

void ContactSheet::Describe(Fields& fields) {
    fields.Required("subject", subject);
    fields.Required("folder", folder);
    fields.Required("columns", columns);
    fields.Optional("animation", animation);
}

void ContactSheet::OnFirstFrame() {
    const std::vector<std::string> paths = Content::List(folder, subject == Subject::Levels ? ".svg" : ".json");
    // Rounds up, so that a last row that is not full still gets its place: 7 files in 3 columns
    // give (7 + 2) / 3 = 3 rows. `columns` must be at least 1.
    const int count = static_cast<int>(paths.size()), rows = (count + columns - 1) / columns;
    const Vec2 share = 1.0f / Vec2(columns, rows);
    for (int i = 0; i < count; ++i) {
        // Anchors count upwards, so the row is turned round to start at the top: with 3 columns
        // and 3 rows, file 0 lands in row 2 and file 4 in column 1 of row 1.
        const Vec2 corner = Vec2(i % columns, rows - 1 - i / columns) * share;
        Object& cell = AddBox(GetObject(), {corner, corner + share});
        Object& picture = AddBox(cell, PictureBox);
        auto& caption = AddBox(cell, CaptionBox).Add<Text>();
        caption.fontSize = CaptionSize;
        caption.SetText(subject == Subject::Levels ? ShowLevel(paths[i], picture) : ShowSkeleton(paths[i], picture));
    }
}

std::string ContactSheet::ShowLevel(const std::string& path, Object& cell) const {
    const auto& level = Template(path).Require<Level>();
    cell.Add<Image>().sprite = level.Icon->sprite;
    return level.Name;
}

std::string ContactSheet::ShowSkeleton(const std::string& path, Object& cell) const {
    auto& skeleton = AddBox(cell, Rect::At({0.5f, 0.05f})).Add<Skeleton>();
    skeleton.SetData(Content::Load<SkeletonData>(path));
    skeleton.SetAnimation(animation, true);
    return skeleton.Data()->FileName();
}
