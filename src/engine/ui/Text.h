#pragma once

#include <string>

#include "engine/ui/Graphic.h"

enum class TextAlign { Center, Left, Right };

// UTF-8 text in the middle of its rectangle's height. It wraps, and shrinks until it fits.
class Text : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(const DrawContext& context) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string newText);

    float fontSize = 48;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();

private:
    std::string text;
};
