/*
 * Places canvases from JSON, lets the interface draw into a list and inspects the resulting quads:
 * their order, colour, clip and the part of the picture they show. Nothing is compared as pixels.
 */
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "support/UiTest.h"

namespace {

class CanvasTest : public UiTest {
protected:
    // Each call fills a fresh list, and for one depth only, so what belongs behind the scene has
    // to be asked for separately.
    static std::vector<DrawItem> Drawn(Ui::Depth depth = Ui::Depth::OverScene) {
        DrawList list;
        list.Reset(Viewport::WindowSize());
        Ui::Draw(list, depth);
        return list.Items();
    }
    // The tests tell their images apart by width.
    static std::vector<float> Widths(const std::vector<DrawItem>& items) {
        std::vector<float> widths;
        for (const DrawItem& item : items) widths.push_back(item.quad.rect.Width());
        return widths;
    }
};

}  // namespace

TEST_F(CanvasTest, AnInnerCanvasKeepsTheGroupsAlphaButHasItsOwnOrderAndNoClip) {
    PlaceCanvas(R"({"size": 100, "components": {"CanvasGroup": {"alpha": 0.5}, "RectClip": {}}, "children": [
          {"size": 201, "components": {"Image": {}, "Canvas": {"sortingOrder": 1}}},
          {"size": 202, "components": {"Image": {}, "CanvasGroup": {"alpha": 0.5}}}]},
        {"size": 203, "components": {"Image": {}}},
        {"size": 204, "components": {"Image": {}, "Canvas": {"sortingOrder": -1}}},
        {"size": 205, "components": {"Image": {}, "Canvas": {"enabled": false}}},
        {"size": 206, "components": {"Image": {"enabled": false}}})");
    const std::vector<DrawItem> items = Drawn();
    // 201 comes last because its own canvas has order 1. 204 has order -1 and lies behind the
    // scene, while 205 and 206 are switched off by their canvas and their image.
    ASSERT_THAT(Widths(items), testing::ElementsAre(202, 203, 201));
    EXPECT_THAT(Widths(Drawn(Ui::Depth::BehindScene)), testing::ElementsAre(204));
    // Nested groups multiply: 0.5 * 0.5 * 255 is 63.75, rounded to 64. The inner canvas, below,
    // has only the outer group's half, 127.5, rounded to 128.
    EXPECT_EQ(items[0].quad.color.a, 64);
    EXPECT_EQ(items[0].clip, Rect::Around(At(0, 0), Vec2(100 * Viewport::Scale())));
    EXPECT_EQ(items[1].quad.color.a, 255);
    EXPECT_EQ(items[2].quad.color.a, 128);
    // The outer RectClip does not reach into the inner canvas, which may draw on the whole
    // viewport.
    EXPECT_EQ(items[2].clip, Viewport::Area());
}

TEST_F(CanvasTest, AnImageTakesUpItsRectangleAsItsFitSays) {
    WriteContent("wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100" width="200" height="100">
                                <rect width="200" height="100"/></svg>)");
    struct Case {
        std::string fields;
        Rect rect, part{{0, 0}, {1, 1}};
    };
    // The picture is 200 by 100 and its square 400 wide. Auto keeps the proportions, giving 400 by
    // 200. Cover would need 800 by 400, so only the middle half of the width is shown, from 0.25
    // to 0.75. A fill of 0.25 cuts both the rectangle and the part to their left quarter.
    const std::vector<Case> cases = {
        {R"("fit": "Auto")", {{-200, -100}, {200, 100}}},
        {R"("fit": "Stretch")", {{-200, -200}, {200, 200}}},
        {R"("fit": "Natural")", {{-100, -50}, {100, 50}}},
        {R"("fit": "Cover")", {{-200, -200}, {200, 200}}, {{0.25f, 0}, {0.75f, 1}}},
        {R"("fillAmount": 0.25)", {{-200, -100}, {-100, 100}}, {{0, 0}, {0.25f, 1}}},
    };
    for (const Case& c : cases) {
        PlaceCanvas(R"({"size": 400, "components": {"Image": {"sprite": "wide.svg", )" + c.fields + "}}}");
        // Earlier cases are not destroyed in this loop, so the image of the current one is taken
        // from the end of the list.
        const Quad quad = Drawn().back().quad;
        EXPECT_EQ(quad.rect, c.rect) << c.fields;
        EXPECT_EQ(quad.part, c.part) << c.fields;
    }
}
