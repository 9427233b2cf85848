/*
 * Describes the asset's fields by name and hands out its colours as hexadecimal text. Active
 * colours are picked at random from a list, if wanted without a given one. That exclusion compares
 * the text form, not the colour values.
 */
#include "framework/toolbox/assets/InGameAsset.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "framework/utility/FrameWorkUtility.h"

namespace {

std::string ToHex(const Color& color) {
    // Alpha is left out, so colours that differ only in it give the same text.
    const Color32 bytes = Color32::From(color);
    return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

}  // namespace

void InGameAsset::Describe(Fields& fields) {
    fields.Optional("soundOn", soundOn);
    fields.Optional("soundOff", soundOff);
    fields.Optional("alphabetOn", alphabetOn);
    fields.Optional("alphabetOff", alphabetOff);
    fields.Optional("numberOn", numberOn);
    fields.Optional("numberOff", numberOff);
    fields.Optional("collectionOn", collectionOn);
    fields.Optional("collectionOff", collectionOff);
    fields.Optional("colorInactive", colorInactive);
    fields.Optional("colorActive", colorActive);
}

std::string InGameAsset::GetHexActiveColor() const { return ToHex(FrameWorkUtility::PickRandom(colorActive)); }

std::string InGameAsset::GetHexActiveColorWithoutColor(const std::string& hexColor) const {
    // Works on a copy, so the asset's own list keeps its colours.
    std::vector<Color> others = colorActive;
    // The text must match exactly: "FF0000" removes every such red, while "ff0000" or "#FF0000"
    // removes none.
    std::erase_if(others, [&hexColor](const Color& color) { return ToHex(color) == hexColor; });
    return ToHex(FrameWorkUtility::PickRandom(others));
}

std::string InGameAsset::GetHexInactiveColor() const { return ToHex(colorInactive); }
