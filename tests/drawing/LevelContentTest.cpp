#include <fmt/core.h>

#include "drawing/LevelFixture.h"
#include "drawing/camera/CameraManager.h"
#include "drawing/camera/ViewFitter.h"
#include "drawing/loader/PictureFile.h"
#include "drawing/paint/PaintContent.h"
#include "drawing/paint/PolygonControl.h"
#include "engine/core/Viewport.h"
#include "engine/geometry/PolygonCollider.h"
#include "engine/render/SpriteRenderer.h"

namespace {

class LevelContentTest : public LevelFixture {
protected:
    // How far the box keeps from the window's sides and from the controls, in reference units.
    static float Clearance(const View& view, const Rect& box) {
        CameraManager::Instance().Resize(view.size, 0).UpdatePosition(view.Position(), 0);
        const Rect seen = Camera::Main()->WorldToScreen() * box, area = Viewport::Area();
        const Vec2 before = (seen.min - area.min) / Viewport::Scale(),
                   after = (area.max - seen.max) / Viewport::Scale();
        return std::min({before.x, after.x, before.y - ViewFitter::TopBand, after.y - ViewFitter::BottomBand});
    }

    void ExpectWholeAtEveryStep(const PictureFile& file) {
        Rect drawn = Rect::At(file.strokes[0].points[0]);
        for (int i = 0; i < std::ssize(file.strokes); ++i) {
            const PictureFile::Stroke& stroke = file.strokes[i];
            drawn = drawn.With(Polygons::Bounds(stroke.points).Grown(stroke.radius));
            EXPECT_GT(Clearance(level->draw->StrokeView(i, level->viewFactorDraw), drawn), 0) << stroke.id;
            if (stroke.detailIds.empty()) continue;
            const Rect details = Sprite::FromSvgElements(file.path, stroke.detailIds)->Bounds();
            drawn = drawn.With(Affine::Scaling(Vec2(1 / Sprite::ArtUnitsPerWorldUnit)) * details);
        }
        for (int i = 0; i < level->CountColorStep(); ++i) {
            EXPECT_GT(Clearance(level->paint->AreaView(i, level->viewFactorDraw), drawn), 0) << file.areas[i].id;
        }
        for (const View& whole : {level->draw->PictureView(level->viewFactorDrawDone),
                                  Framing::OfWonLevel({0, 0}, level->viewFactorPaintDone)}) {
            EXPECT_THAT(Clearance(whole, drawn), testing::AllOf(testing::Gt(0), testing::Lt(60)));
        }
    }
};

}  // namespace

TEST_F(LevelContentTest, EveryLevelLoadsSplitsFinelyAndFitsEveryWindow) {
    const std::vector<std::string> paths = Content::List("levels", ".svg");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // The content check names a level that does not load; this one looks only at those that do.
        try {
            Open(path);
        } catch (const ContentError&) {
            continue;
        }
        for (const auto& area : level->paint->paintContents) {
            // Coverage counts pieces, so that none may stand for much more of the area than another does.
            const std::vector<Ref<PolygonCollider>>& pieces = area->polygonControl->Pieces();
            EXPECT_GT(pieces.size(), 50) << area->Path();
            float total = 0, largest = 0;
            for (const Ref<PolygonCollider>& piece : pieces) {
                total += Polygons::Area(piece->paths);
                largest = std::max(largest, Polygons::Area(piece->paths));
            }
            const float largestShare = largest * pieces.size() / total;
            EXPECT_LT(largestShare, 2.5f) << area->Path();
        }
        for (const Vec2 window : {Vec2(540, 1260), Vec2(540, 960), Vec2(720, 960)}) {
            SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
            Viewport::SetWindowSize(window);
            RunFrames();
            ExpectWholeAtEveryStep(PictureFile::Read(path));
        }
    }
}

TEST_F(LevelContentTest, ABrokenLevelIsRefusedByFileAndElement) {
    const std::string sound = R"(<svg viewBox="0 0 900 900" width="900" height="900" data-name="Broken">
        <g id="areas"><path id="back" fill="#f00" data-palette="#f00 #00f" d="M0 0 H500 V500 H0 Z"/>
                      <path id="front" fill="#0f0" data-palette="#0f0 #00f" d="M0 0 H99 V99 Z"/></g>
        <g id="bonus"><g id="shine" data-area="back"/></g>
        <g id="strokes" stroke="#000" stroke-width="22"><path id="rim" d="M9 9 L70 70"/></g>
        <g id="details"><g id="eye" data-stroke="rim"/></g></svg>)";
    const struct {
        std::string_view good, bad, error;
    } cases[] = {
        {"H500 V500 H0", "H500 L0 500 H500", "back: its outline crosses itself"},
        {"H99 V99", "H499 V500 H0", "back: nothing of it is left to paint"},
        {"#f00 #00f", "#ff0 #00f", "back: its fill is not in its palette"},
        {R"(fill="#0f0")", R"-(style="fill:url(#shade)")-",
         R"-(front: "url(#shade)" is not a colour; give it as #rrggbb)-"},
        {R"(stroke-width="22")", R"(stroke-width="2mm")",
         R"(rim: "stroke-width" is "2mm", not a number of the file's)"},
        {R"(data-palette="#0f0 #00f")", "", "front: it has no data-palette"},
        {R"(data-area="back")", R"(data-area="side")", R"(shine: data-area "side" is unknown)"},
        {R"(data-stroke="rim")", R"(data-stroke="lid")", R"(eye: data-stroke "lid" is unknown)"},
        {"L70 70", "L70 70 M1 1 L2 2", "rim: the path must be one unbroken line"},
        {R"(id="rim")", R"-(id="rim" transform="scale(2 1)")-", "rim: its transform stretches or slants it"},
        {R"(<path id="rim" d="M9 9 L70 70"/>)", R"(<line id="rim" x1="9" y1="9" x2="70" y2="70"/>)",
         "rim: it is a <line>; make it a <path>"},
        {R"(id="front")", R"(id="back")", "back: another element has the same id; give each its own"},
        {R"(id="eye")", R"(id="rim")", "rim: another element has the same id"},
        {R"( data-name="Broken")", "", "the <svg> root has no data-name"},
        {R"(viewBox="0 0 900 900")", R"(viewBox="-9 0 900 900")", "the viewBox of the <svg> root must be 0 0"},
    };
    for (const auto& [good, bad, error] : cases) {
        WriteContent("levels/broken.svg", std::string(sound).replace(sound.find(good), good.size(), bad));
        EXPECT_THAT(
            [] { Template("levels/broken.svg").Root(); },
            testing::ThrowsMessage<ContentError>(testing::StartsWith("levels/broken.svg: " + std::string(error))));
    }
}

TEST_F(LevelContentTest, TransformsAndStylesReachStrokesAndAreasAsARendererDrawsThem) {
    WriteContent("levels/moved.svg", R"svg(<svg viewBox="0 0 900 900" data-name="Moved">
        <g id="layer" transform="translate(100 0)">
          <g id="areas"><path id="back" fill="#f00" style="fill: #00f" data-palette="#f00 #00f" transform="scale(2)"
                              d="M0 0 H100 V100 H0 Z"/></g>
          <g id="strokes" transform="scale(2)" style="stroke:#000;stroke-width:10px">
            <path id="rim" transform="rotate(90)" d="M0 0 L0 50"/></g>
        </g><g id="bonus"/><g id="details"/></svg>)svg");
    const PictureFile file = PictureFile::Read("levels/moved.svg");
    // A place (x, y) of the file is ((x - 450) / 100, (450 - y) / 100) in the world.
    EXPECT_EQ(file.areas[0].color, Color(0, 0, 1, 1));
    EXPECT_EQ(Polygons::Bounds(file.areas[0].visible), Rect({-3.5f, 2.5f}, {-1.5f, 4.5f}));
    const Polyline& rim = file.strokes[0].points;
    EXPECT_LT(glm::distance(rim.front(), Vec2(-3.5f, 4.5f)), 1e-5f);
    EXPECT_LT(glm::distance(rim.back(), Vec2(-4.5f, 4.5f)), 1e-5f);
    EXPECT_FLOAT_EQ(file.strokes[0].radius, 0.1f);
}

// An editor saved a shipped level with its four groups put in a layer, and the layer turned and moved. It wrote the
// head's first colour and a wider outline of it in `style`, as it does when they are changed by hand. Inkscape 1.2 made
// it from a copy of the shipped file, of the same name:
//   inkscape --actions="select-by-id:areas,bonus,strokes,details;selection-group;
//     object-set-attribute:inkscape:groupmode,layer;object-set-attribute:inkscape:label,Flitta;transform-rotate:2;
//     transform-translate:30,-40;select-clear;select-by-id:head;object-set-property:fill,#6cc24a;select-clear;
//     select-by-id:head-line;object-set-property:stroke-width,26;export-filename:saved.svg;export-do" 13-flitta.svg
TEST_F(LevelContentTest, ALevelSavedByAVectorEditorLoadsAsItsSourceTurnedAndMoved) {
    const PictureFile source = PictureFile::Read("levels/tolvane/13-flitta.svg");
    const PictureFile saved = PictureFile::Read("levels/edited/13-flitta.svg");
    // The layer's transform="rotate(2,1695.5355,1503.0811)", seen in world units.
    const Vec2 centre(1695.5355f, 1503.0811f);
    const Affine toWorld = Affine::Scaling(Vec2(1, -1) / Sprite::ArtUnitsPerWorldUnit) * Affine::Moving({-550, -650});
    const Affine turned =
        toWorld * Affine::Moving(centre) * Affine::Turning(2) * Affine::Moving(-centre) * *toWorld.Inverse();

    ASSERT_EQ(saved.strokes.size(), source.strokes.size());
    for (std::size_t i = 0; i < source.strokes.size(); ++i) {
        const PictureFile::Stroke &was = source.strokes[i], &is = saved.strokes[i];
        SCOPED_TRACE(was.id);
        EXPECT_EQ(is.id, was.id);
        EXPECT_EQ(is.color, was.color);
        EXPECT_FLOAT_EQ(is.radius, was.id == "head-line" ? 0.13f : was.radius);
        EXPECT_EQ(is.detailIds, was.detailIds);
        ASSERT_EQ(is.points.size(), was.points.size());
        for (std::size_t j = 0; j < was.points.size(); ++j) {
            EXPECT_LT(glm::distance(is.points[j], turned * was.points[j]), 1e-4f) << j;
        }
    }
    ASSERT_EQ(saved.areas.size(), source.areas.size());
    for (std::size_t i = 0; i < source.areas.size(); ++i) {
        const PictureFile::Area &was = source.areas[i], &is = saved.areas[i];
        SCOPED_TRACE(was.id);
        EXPECT_EQ(is.id, was.id);
        EXPECT_EQ(is.color, was.id == "head" ? *Color::Parse("#6cc24a") : was.color);
        EXPECT_EQ(is.palette.colors, was.palette.colors);
        EXPECT_EQ(is.bonusIds, was.bonusIds);
        const Region moved = Polygons::Mapped(was.visible, turned);
        const float apart = Polygons::Area(Polygons::Subtract(is.visible, moved)) +
                            Polygons::Area(Polygons::Subtract(moved, is.visible));
        EXPECT_LT(apart, Polygons::Area(moved) * 1e-4f);
    }
    Open("levels/edited/13-flitta.svg");
    EXPECT_EQ(level->Name, "Flitta");
}
