#include <fmt/core.h>

#include "drawing/LevelFixture.h"
#include "drawing/draw/PathContent.h"
#include "drawing/pen/PenControl.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Viewport.h"
#include "framework/catalogues/SkinAsset.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataUser.h"

namespace {

// 9:21, 9:16 and 3:4. The camera sees just as much of the scene in 360x640 or 1080x1920 as in 540x960.
constexpr Vec2 Shapes[] = {{540, 1260}, {540, 960}, {768, 1024}};
// The pen's flight onto a line or an area; the camera's longest move.
constexpr double ArrivalSeconds = 0.45, LongestFraming = 1.5;

class PenInWindowTest : public LevelFixture {
protected:
    // Once the last level's framings have ended, as they have in play when a level opens, and the camera has left the
    // last level's view: one that is still running would end last and hold the camera.
    void OpenIn(const std::string& path, Vec2 window) {
        Viewport::SetWindowSize(window);
        host->isPlay = false;
        RunSeconds(LongestFraming);
        Open(path);
        RunSeconds(LongestFraming);
    }

    // The pixels that the pen's picture covers, as it is drawn in this frame.
    Rect PenOnScreen() const {
        Skeleton& skin = *level->draw->pen->GetObject().GetAllInChildren<Skeleton>().at(0);
        DrawList list;
        list.Reset(Viewport::Area().Size());
        skin.Draw({list, Camera::Main()->WorldToScreen() * skin.GetObject().WorldAffine(), 1,
                   1 / Sprite::ArtUnitsPerWorldUnit});
        Rect box = Rect::At(OnScreen(Vec2(skin.GetObject().Position())));
        for (const DrawItem& item : list.Items()) {
            const Rect& rect = item.quad.rect;
            for (const Vec2 corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)})
                box = box.With(item.quad.toScreen * corner);
        }
        return box;
    }

    void ExpectPenInside(const std::string& when) {
        const Rect pen = PenOnScreen(), window = Viewport::Area();
        ASSERT_TRUE(window.Contains(pen.min) && window.Contains(pen.max))
            << when << ": the pen covers " << pen.min.x << ", " << pen.min.y << " to " << pen.max.x << ", " << pen.max.y
            << " of " << window.max.x << " by " << window.max.y;
    }
};

}  // namespace

TEST_F(PenInWindowTest, ThePenStaysInsideTheWindowAlongEveryStroke) {
    for (const SkinContent& pen : DataManager::Instance().GetAsset<SkinAsset>()->skinContents) {
        DataManager::Instance().GetData<DataUser>()->SetSelectedPen(pen.id);
        for (const Vec2 window : Shapes) {
            for (const std::string& path : Content::List("levels", ".svg")) {
                // The content check names a level that does not load; this one looks only at those that do.
                try {
                    OpenIn(path, window);
                } catch (const ContentError&) {
                    continue;
                }
                for (int i = 0; i < std::ssize(level->draw->pathContents); ++i) {
                    RunSeconds(ArrivalSeconds);
                    Press(OnScreen({0, 0}));
                    while (level->draw->Index() == i) {
                        ExpectPenInside(fmt::format("pen {} on {} at {}x{}, {}", pen.id, path, window.x, window.y,
                                                    level->draw->pathContents[i]->GetObject().name));
                        RunFrames();
                    }
                    Release();
                }
            }
        }
    }
}

// Pippo's leaves reach out to the window's sides; the finger goes round the window, and further, with each pen.
TEST_F(PenInWindowTest, ThePenStaysInsideTheWindowWhereverTheFingerRubs) {
    const std::vector<SkinContent>& pens = DataManager::Instance().GetAsset<SkinAsset>()->skinContents;
    for (std::size_t i = 0; i < std::size(Shapes) * pens.size(); ++i) {
        const Vec2 window = Shapes[i % std::size(Shapes)];
        const int pen = pens[i / std::size(Shapes)].id;
        DataManager::Instance().GetData<DataUser>()->SetSelectedPen(pen);
        OpenIn("levels/tolvane/01-pippo.svg", window);
        for (std::size_t stroke = 0; stroke < level->draw->pathContents.size(); ++stroke) DrawStroke();
        ASSERT_TRUE(RunUntil([this] { return bool(host->choose); }));
        host->choose(Color::White());
        RunSeconds(2);
        Press(OnScreen(Vec2(level->paint->pen->GetObject().Position())));
        const Rect beyond = Viewport::Area().Grown(50);
        for (const Vec2 place : {Vec2(0.5f, 1), Vec2(1, 1), Vec2(1, 0.5f), Vec2(1, 0), Vec2(0.5f, 0), Vec2(0, 0),
                                 Vec2(0, 0.5f), Vec2(0, 1), Vec2(1, 0.5f)}) {
            MoveTo(beyond.PointAt(place));
            for (int frame = 0; frame < 30; ++frame) {
                ExpectPenInside(
                    fmt::format("pen {} at {}x{}, towards {}, {}", pen, window.x, window.y, place.x, place.y));
                RunFrames();
            }
        }
        Release();
    }
}
