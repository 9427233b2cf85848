#pragma once

#include "library/MyMonoBehaviour.h"

class Text;

namespace MyLib {

enum class EnumRewardType { NONE, REMOVEADS, FIND, COMPASS };

// What a purchase grants, with a label that shows the amount.
class InAppReward : public MyMonoBehaviour {
public:
    void Describe(Fields& fields) override;

    EnumRewardType rewardType() const { return _rewardType; }
    int rewardAmount() const { return _rewardAmount; }

private:
    void OnEnable() override;

    EnumRewardType _rewardType = EnumRewardType::NONE;
    int _rewardAmount = 0;
    Ref<Text> _amoutText;
};

}  // namespace MyLib
