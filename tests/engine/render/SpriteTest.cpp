/*
 * Writes small SVG files and loads sprites from them, checking how picked elements are cropped and
 * that a failed load names its file.
 */
#include "engine/render/Sprite.h"
#include "support/AppTest.h"

using SpriteTest = AppTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(SpriteTest, ElementsAreCroppedToWhatTheyCoverWithWhatTheyInherit) {
    WriteContent("parts.svg", R"svg(<svg viewBox="0 0 200 100" stroke-linecap="round">
        <g stroke="#000" stroke-width="10" transform="translate(100 0)">
            <path id="line" d="M20 20 H60"/><path id="other" d="M0 90 H90"/></g></svg>)svg");
    const Rect bounds = Sprite::FromSvgElements("parts.svg", {"line"})->Bounds();
    // The line spans x 20 to 60 at y 20. The translation makes that 120 to 160, and the round cap
    // and half the stroke add 5 on every side. Measured from the centre (100, 50) with y up, this
    // is (15, 25) to (65, 35).
    EXPECT_LT(glm::distance(bounds.min, Vec2(15, 25)), 4);
    EXPECT_LT(glm::distance(bounds.max, Vec2(65, 35)), 4);
    EXPECT_THAT(
        [] {
            Sprite::FromSvgElements("parts.svg", {"line", "nose"});
        },
        ThrowsMessage<ContentError>(HasSubstr("parts.svg: there is no element \"nose\"")));
}

TEST_F(SpriteTest, ABrokenFileIsNamed) {
    for (const char* text :
         {"", "<svg viewBox='0 0 9 9'><g></svg>", "<svg/>", "<svg viewBox='0 0 9 9' data-slice='1'/>"}) {
        WriteContent("broken.svg", text);
        EXPECT_THAT([] { Content::Load<Sprite>("broken.svg"); }, ThrowsMessage<ContentError>(HasSubstr("broken.svg")))
            << text;
    }
}
