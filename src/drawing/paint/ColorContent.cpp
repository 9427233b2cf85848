/*
 * Binds a palette's two fields to data keys, neither of them required.
 */
#include "drawing/paint/ColorContent.h"

#include "engine/assets/Fields.h"

void ColorContent::Describe(Fields& fields) {
    fields.Optional("indexCorrect", indexCorrect);
    fields.Optional("colors", colors);
}
