/*
 * Draws a string as glyphs from a cached layout, which is made again in `Draw` only when the text
 * or its box has changed.
 */
#include "engine/ui/Text.h"

#include "engine/assets/Fields.h"

namespace {

constexpr Color32 Ink{0x3b, 0x2a, 0x4d, 0xff};

}  // namespace

Text::Text() { color = outlineColor = Ink.ToColor(); }

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("text", text);
    fields.Optional("fontSize", fontSize);
    fields.Optional("align", align);
    fields.Optional("wrap", wrap);
    fields.Optional("outlineWidth", outlineWidth);
    fields.Optional("outlineColor", outlineColor);
}

void Text::SetText(std::string newText) {
    if (text == newText) return;
    text = std::move(newText);
    laidOutIn.reset();
}

void Text::Draw(const DrawContext& context) {
    const Color drawn = Tint(context);
    if (drawn.a <= 0 || text.empty() || fontSize <= 0) return;
    const TextBox box{GetObject().LocalRect(), fontSize, align, wrap};
    // An empty optional equals no box, so a reset in `SetText` forces a new layout here.
    if (std::exchange(laidOutIn, box) != box) layout = TextLayout::Of(text, box);

    if (outlineWidth > 0) {
        // Goes first so that the fill covers its inner part. Its width shrinks with the text: 4 at
        // font size 48 becomes 2 when laid out at 24.
        context.list.AddGlyphs(layout.glyphs, layout.fontSize, outlineWidth * layout.fontSize / fontSize,
                               context.toScreen, outlineColor.WithAlpha(outlineColor.a * drawn.a));
    }
    context.list.AddGlyphs(layout.glyphs, layout.fontSize, 0, context.toScreen, drawn);
}
