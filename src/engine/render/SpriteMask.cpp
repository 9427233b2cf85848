/*
 * Names the settings that the scene pass hands to the draw list.
 */
#include "engine/render/SpriteMask.h"

#include "engine/assets/Fields.h"

void SpriteMask::Describe(Fields& fields) {
    fields.Optional("sprite", sprite);
    fields.Optional("alphaCutoff", alphaCutoff);
}
