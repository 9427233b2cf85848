#include "engine/ui/TextLayout.h"

#include <bit>
#include <limits>
#include <string>

#include "engine/render/Font.h"

namespace {

constexpr float ShrinkStep = 0.96f, SmallestFontSize = 8;
constexpr float Unlimited = std::numeric_limits<float>::infinity();

// Widths and heights are in font sizes until the characters are placed.
using Line = std::u32string_view;

char32_t TakeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';
    char32_t character = lead & (0x7fu >> length);
    for (int i = 1; i < length; ++i) {
        if (utf8.empty() || (utf8.front() & 0xc0) != 0x80) return U'?';
        character = character << 6 | (utf8.front() & 0x3fu);
        utf8.remove_prefix(1);
    }
    return character;
}

std::u32string Decode(std::string_view utf8) {
    std::u32string text;
    while (!utf8.empty()) {
        if (const char32_t character = TakeCharacter(utf8); character != U'\r') text += character;
    }
    return text;
}

// From the start of one character to that of the next.
float Step(Line line, std::size_t index) {
    return Font::Advance(line[index]) + (index + 1 < line.size() ? Font::Kerning(line[index], line[index + 1]) : 0);
}

float Width(Line line) {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) width += Step(line, i);
    return width;
}

// From the top of the first line's capitals to the last baseline.
float Height(std::size_t lineCount) {
    return Font::CapHeight() + static_cast<float>(lineCount - 1) * Font::LineHeight();
}

// As many words as fit, and at least one.
Line FirstLine(Line text, float maxWidth) {
    const Line paragraph = text.substr(0, text.find(U'\n'));
    Line line = paragraph.substr(0, paragraph.find(U' '));
    while (line.size() < paragraph.size()) {
        const Line longer = paragraph.substr(0, paragraph.find(U' ', line.size() + 1));
        if (Width(longer) > maxWidth) break;
        line = longer;
    }
    return line;
}

std::vector<Line> BreakLines(Line text, float maxWidth) {
    std::vector<Line> lines{FirstLine(text, maxWidth)};
    while (lines.back().size() < text.size()) {
        text.remove_prefix(lines.back().size() + 1);
        lines.push_back(FirstLine(text, maxWidth));
    }
    return lines;
}

bool Fits(const std::vector<Line>& lines, Vec2 room) {
    // What a font size has beyond the capitals is for the tails and accents.
    return Height(lines.size()) + 1 - Font::CapHeight() <= room.y &&
           std::ranges::all_of(lines, [room](Line line) { return Width(line) <= room.x; });
}

float LineStart(float width, const TextBox& box) {
    if (box.align == TextAlign::Left) return box.rect.min.x;
    return box.align == TextAlign::Right ? box.rect.max.x - width : box.rect.Center().x - width / 2;
}

TextLayout Place(const std::vector<Line>& lines, float size, const TextBox& box) {
    TextLayout layout{{}, size};
    float baseline = box.rect.Center().y + (Height(lines.size()) / 2 - Font::CapHeight()) * size;
    for (const Line line : lines) {
        float x = LineStart(Width(line) * size, box);
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] != U' ') layout.glyphs.push_back({line[i], {x, baseline}});
            x += Step(line, i) * size;
        }
        baseline -= Font::LineHeight() * size;
    }
    return layout;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view utf8, const TextBox& box) {
    const std::u32string text = Decode(utf8);
    // The check takes an infinite float for one that does not fit in a float.
    const auto limit = [](float length) {
        return length > 0 ? length : Unlimited;  // NOLINT(bugprone-narrowing-conversions)
    };
    const Vec2 room{limit(box.rect.Width()), limit(box.rect.Height())};
    for (float size = box.fontSize;; size *= ShrinkStep) {
        const std::vector<Line> lines = BreakLines(text, box.wrap ? room.x / size : Unlimited);
        if (size <= SmallestFontSize || Fits(lines, room / size)) return Place(lines, size, box);
    }
}
