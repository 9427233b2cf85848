#include <fmt/core.h>

#include "drawing/loader/PictureFile.h"
#include "engine/assets/Content.h"
#include "engine/geometry/Spline.h"
#include "framework/catalogues/DataConfig.h"
#include "support/AppTest.h"

namespace {

// A line that takes longer than a small child holds the pen down is lifted early, and the stub left takes a press
// of its own: such a stroke is named, a line for each.
std::vector<std::string> SlowStrokes(const std::string& path) {
    std::vector<std::string> faults;
    for (const PictureFile::Stroke& stroke : PictureFile::Read(path).strokes) {
        const float seconds = Spline(stroke.points).Length() / DataConfig::speedPath;
        if (seconds <= DataConfig::longestStrokeSeconds) continue;
        faults.push_back(fmt::format("{}: {}: it takes {:.2f} s to draw, more than {} s: split it at a corner", path,
                                     stroke.id, seconds, DataConfig::longestStrokeSeconds));
    }
    return faults;
}

class StrokeContentTest : public AppTest {};

}  // namespace

TEST_F(StrokeContentTest, EveryStrokeOfEveryLevelIsDrawnInOneShortHold) {
    const std::vector<std::string> paths = Content::List("levels", ".svg");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        // The content check names a level that does not load; this one looks only at those that do.
        std::vector<std::string> faults;
        try {
            faults = SlowStrokes(path);
        } catch (const ContentError&) {
            continue;
        }
        for (const std::string& fault : faults) ADD_FAILURE() << fault;
    }
}

TEST_F(StrokeContentTest, AStrokeTooLongToHoldIsNamedWithWhatToDo) {
    // At 410 units a second: 3.98 s and 4.02 s.
    WriteContent("levels/slow.svg", R"(<svg viewBox="0 0 2000 2000" data-name="Slow">
        <g id="areas"><path id="back" fill="#f00" d="M0 0 H2000 V2000 H0 Z"/></g><g id="bonus"/>
        <g id="strokes" stroke="#000" stroke-width="22">
            <path id="quick" d="M100 100 H1731"/><path id="slow" d="M100 200 H1200 L1200 750"/></g>
        <g id="details"/></svg>)");
    EXPECT_THAT(
        SlowStrokes("levels/slow.svg"),
        testing::ElementsAre("levels/slow.svg: slow: it takes 4.02 s to draw, more than 4 s: split it at a corner"));
}
