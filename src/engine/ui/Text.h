#pragma once

#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

// UTF-8 text in the middle of its rectangle's height, ink by default. It wraps, and shrinks until it fits.
class Text : public Graphic {
public:
    Text();
    void Describe(Fields& fields) override;
    void Draw(const DrawContext& context) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string newText);

    float fontSize = 48;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    float outlineWidth = 0;
    Color outlineColor;

private:
    std::string text;
    // `layout` is that of `text` in this box; there is none after the text has changed.
    std::optional<TextBox> laidOutIn;
    TextLayout layout;
};
