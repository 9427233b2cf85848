/*
 * Reads a reward's kind and amount from content, and writes the amount into its label whenever the
 * component is enabled.
 */
#include "library/kits/components/InAppReward.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"

namespace MyLib {

void InAppReward::Describe(Fields& fields) {
    fields.Optional("_rewardType", _rewardType);
    fields.Optional("_rewardAmount", _rewardAmount);
    fields.Optional("_amoutText", _amoutText);
}

void InAppReward::OnEnable() {
    MyMonoBehaviour::OnEnable();
    // The label is optional. An amount of 5 shows as "+5".
    if (_amoutText) _amoutText->SetText(fmt::format("+{}", _rewardAmount));
}

}  // namespace MyLib
