/*
 * Reads an optional list of sprites and leaves the choice of one to
 * `FrameWorkUtility::PickRandom`, keeping no record of earlier picks.
 */
#include "framework/catalogues/CongratsAsset.h"

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "framework/utility/FrameWorkUtility.h"

void CongratsAsset::Describe(Fields& fields) { fields.Optional("sprites", sprites); }

AssetRef<Sprite> CongratsAsset::GetRandom() const { return FrameWorkUtility::PickRandom(sprites); }
