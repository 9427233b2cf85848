/*
 * Ties a mode type to its icon and music, and requires only the type when its fields are
 * described.
 */
#pragma once

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "framework/catalogues/ModeType.h"

// The icon and the music of a theme.
struct ModeContent {
    void Describe(Fields& fields) {
        fields.Required("modeType", modeType);
        fields.Optional("spriteIcon", spriteIcon);
        fields.Optional("musicMode", musicMode);
    }

    // The braces start it at the enum's zero value.
    ModeType modeType{};
    AssetRef<Sprite> spriteIcon;
    AssetRef<AudioClip> musicMode;
};
