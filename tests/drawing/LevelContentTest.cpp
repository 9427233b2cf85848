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
        Open(path);
        EXPECT_NE(level->Name, "");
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
    const std::string sound = R"(<svg width="900" height="900">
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
        {R"(data-palette="#0f0 #00f")", "", "front: it has no data-palette"},
        {R"(data-area="back")", R"(data-area="side")", R"(shine: data-area "side" is unknown)"},
        {R"(data-stroke="rim")", R"(data-stroke="lid")", R"(eye: data-stroke "lid" is unknown)"},
        {"L70 70", "L70 70 M1 1 L2 2", "rim: the path must be one unbroken line"},
        {R"(id="rim")", R"-(id="rim" transform="scale(2)")-", "rim: a stroke or an area may not have a transform"},
    };
    for (const auto& [good, bad, error] : cases) {
        WriteContent("levels/broken.svg", std::string(sound).replace(sound.find(good), good.size(), bad));
        EXPECT_THAT(
            [] { Template("levels/broken.svg").Root(); },
            testing::ThrowsMessage<ContentError>(testing::StartsWith("levels/broken.svg: " + std::string(error))));
    }
}
