#pragma once

#include <vector>

#include "framework/catalogues/GameAsset.h"

class Sprite;

// The words of praise that an `ItemEmoji` shows.
class CongratsAsset : public GameAsset {
public:
    void Describe(Fields& fields) override;
    // Throws when there are none.
    AssetRef<Sprite> GetRandom() const;

    std::vector<AssetRef<Sprite>> sprites;
};
