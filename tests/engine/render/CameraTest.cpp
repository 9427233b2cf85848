/*
 * Checks how a camera fits its view to the window, and which camera counts as the main one.
 */
#include <fmt/core.h>

#include "engine/core/Viewport.h"
#include "engine/render/Camera.h"
#include "support/AppTest.h"

using CameraTest = AppTest;

// A size of 8 is half the height, so 960 pixels show 16 units, 60 pixels each. A taller window
// shows more world above and below an unchanged frame, 1200 / 60 = 20, while a very wide one stops
// at 12 units across.
TEST_F(CameraTest, KeepsItsFrameInViewInAWindowOfAnyShape) {
    auto& camera =
        Place(R"({"position": [1, 2, -10], "components": {"Camera": {"orthographicSize": 8}}})").Require<Camera>();
    const struct {
        Vec2 window, frame, visibleSize;
    } cases[] = {
        {{540, 960}, {540, 960}, {9, 16}},
        {{540, 1200}, {540, 960}, {9, 20}},
        {{2000, 960}, {720, 960}, {12, 16}},
    };
    for (const auto& [window, frame, visibleSize] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
        Viewport::SetWindowSize(window);
        EXPECT_EQ(Vec2(camera.PixelWidth(), camera.PixelHeight()), frame);
        EXPECT_EQ(camera.VisibleWorld(), Rect::Around({1, 2}, visibleSize));
        // Screen y runs downwards, so 120 pixels up is 2 units more.
        EXPECT_LT(glm::distance(camera.ScreenToWorld(window / 2.0f + Vec2(60, -120)), Vec3(2, 4, 0)), 1e-4f);
        // The last part is the depth, 10 from the camera at -10.
        EXPECT_EQ(camera.WorldToViewport({1 + visibleSize.x / 2, 2, 0}), Vec3(1, 0.5f, 10));
    }
}

TEST_F(CameraTest, TheMainOneIsTaggedAndActive) {
    Place(R"({"components": {"Camera": {}}})");
    EXPECT_EQ(Camera::Main(), nullptr);
    Object& tagged = Place(R"({"tag": "MainCamera", "components": {"Camera": {}}})");
    EXPECT_EQ(Camera::Main(), tagged.Get<Camera>());
    tagged.SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}
