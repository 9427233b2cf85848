#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/catalogues/GameAsset.h"

class Sprite;

// The sprites and colours of a row of switches. Colours come as six upper-case hexadecimal digits.
class InGameAsset : public GameAsset {
public:
    void Describe(Fields& fields) override;

    // These two pick at random, and throw when there is nothing to pick.
    std::string GetHexActiveColor() const;
    std::string GetHexActiveColorWithoutColor(const std::string& hexColor) const;
    std::string GetHexInactiveColor() const;

    AssetRef<Sprite> soundOn, soundOff, alphabetOn, alphabetOff, numberOn, numberOff, collectionOn, collectionOff;
    Color colorInactive;
    std::vector<Color> colorActive;
};
