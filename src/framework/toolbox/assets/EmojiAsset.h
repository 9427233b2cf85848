#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "framework/catalogues/GameAsset.h"

// Templates whose root is an `ItemEmoji`.
class EmojiAsset : public GameAsset {
public:
    void Describe(Fields& fields) override { fields.Optional("emojis", emojis); }

    std::vector<Template> emojis;
};
