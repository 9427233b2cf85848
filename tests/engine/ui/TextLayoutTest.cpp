/*
 * Lays out short texts in given rectangles and checks where lines break, whether the font had to
 * shrink and where the glyphs stand.
 */
#include "engine/render/Font.h"
#include "engine/ui/TextLayout.h"
#include "support/AppTest.h"

namespace {

using TextLayoutTest = AppTest;

// The characters, with a '/' wherever a new line starts.
std::u32string Lines(const TextLayout& layout) {
    std::u32string lines;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        // Glyphs on one line share their y, so a change between neighbours marks a new line.
        // Spaces have no glyph and do not show up.
        if (i > 0 && layout.glyphs[i].position.y != layout.glyphs[i - 1].position.y) lines += U'/';
        lines += layout.glyphs[i].character;
    }
    return lines;
}

}  // namespace

TEST_F(TextLayoutTest, WrapsFirstAndThenShrinksUntilItFits) {
    struct Case {
        std::string text;
        Vec2 room;
        bool wrap;
        std::u32string lines;
        bool shrinks;
    };
    // At size 50, 230 is too narrow for all three words: with wrapping "six" moves down, without
    // it the text shrinks. Two lines do not fit into a height of 70, and a single word is never
    // broken, so both of these shrink as well. A cut-off UTF-8 sequence and a stray byte each
    // become one question mark.
    const std::vector<Case> cases = {
        {"one two six", {900, 100}, true, U"onetwosix", false},
        {"one two six", {230, 300}, true, U"onetwo/six", false},
        {"one two six", {230, 300}, false, U"onetwosix", true},
        {"one\r\ntwo", {900, 70}, false, U"one/two", true},
        {"Butterflies", {100, 300}, true, U"Butterflies", true},
        {"é€\xe2\x82x\xff", {900, 100}, true, U"é€?x?", false},
    };
    for (const Case& c : cases) {
        const TextLayout layout = TextLayout::Of(c.text, {{{0, 0}, c.room}, 50, TextAlign::Center, c.wrap});
        EXPECT_EQ(Lines(layout), c.lines) << c.text;
        EXPECT_EQ(layout.fontSize < 50, c.shrinks) << c.text;
        for (const PlacedGlyph& glyph : layout.glyphs) {
            EXPECT_TRUE((Rect{{0, 0}, c.room}.Contains(glyph.position))) << c.text;
        }
    }
}

TEST_F(TextLayoutTest, CapitalsStandInTheMiddleOfTheHeight) {
    const Rect rect = Rect::Around({0, 0}, {400, 200});
    const float width = Font::Advance(U'H') * 50;
    for (const auto& [align, x] :
         {std::pair(TextAlign::Left, -200.0f), {TextAlign::Center, -width / 2}, {TextAlign::Right, 200 - width}}) {
        const Vec2 position = TextLayout::Of("H", {rect, 50, align}).glyphs.at(0).position;
        EXPECT_FLOAT_EQ(position.x, x);
        // The baseline lies half a capital's height below the middle, and half of size 50 is 25.
        EXPECT_FLOAT_EQ(position.y, -Font::CapHeight() * 25);
    }
}
