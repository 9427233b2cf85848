/*
 * Puts a customer together from two separate random picks, a sentence and an avatar, so the two
 * lists need not match in length or order.
 */
#include "framework/catalogues/CustomerAsset.h"

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "framework/utility/Extension.h"

void CustomerAsset::Describe(Fields& fields) {
    fields.Optional("sentencesOrder", sentencesOrder);
    fields.Optional("allAvatars", allAvatars);
}

CustomerAsset::Customer CustomerAsset::GetRandom() const {
    std::string sentence = Extension::GetRandom(sentencesOrder);
    return {Extension::GetRandom(allAvatars), std::move(sentence)};
}
