#pragma once

#include <string>
#include <vector>

#include "framework/catalogues/GameAsset.h"

class Sprite;

// The customers who order a picture.
class CustomerAsset : public GameAsset {
public:
    struct Customer {
        AssetRef<Sprite> avatar;
        std::string sentence;
    };

    void Describe(Fields& fields) override;
    // Any face with any sentence.
    Customer GetRandom() const;

    std::vector<std::string> sentencesOrder;
    std::vector<AssetRef<Sprite>> allAvatars;
};
