/*
 * Ties the content's keys to the pictures' fields: `Id` and `UnlockMethod` must be given, and the
 * others may be left out.
 */
#include "framework/catalogues/PaintingPictureAsset.h"

void PaintingPictureContent::Describe(Fields& fields) {
    fields.Required("Id", Id);
    fields.Optional("IsUnlocked", IsUnlocked);
    fields.Required("UnlockMethod", UnlockMethod);
    fields.Optional("Level", Level);
}

void PaintingPictureAsset::Describe(Fields& fields) { fields.Optional("Contents", Contents); }
