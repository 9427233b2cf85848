/*
 * Reaches a button's click list for callers that need not know its layout, and formats small
 * numbers.
 */
#include "framework/utility/Extension.h"

#include "engine/ui/Button.h"

namespace GameCommon::Extension {

void AddListener(Button& button, Callback<> callback) { button.onClick.Add(std::move(callback)); }
void RemoveListener(Button& button, const Callback<>& callback) { button.onClick.Remove(callback); }

// 9 gives "09", and 10 stays "10".
std::string ToStringDecimal(int origin) { return (origin <= 9 ? "0" : "") + std::to_string(origin); }

}  // namespace GameCommon::Extension
