#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Random.h"

class Button;

namespace GameCommon::Extension {

void AddListener(Button& button, Callback<> callback);
void RemoveListener(Button& button, const Callback<>& callback);

// With a "0" in front of 9 or less: "07".
std::string ToStringDecimal(int origin);

// The default value for an empty array.
template <class T>
T GetRandom(const std::vector<T>& array) {
    return array.empty() ? T{} : array[Random::Index(array.size())];
}

}  // namespace GameCommon::Extension

namespace Extension = GameCommon::Extension;
