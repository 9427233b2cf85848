/*
 * Keeps the player's amounts in a list indexed by currency number. Credits and debits both end in
 * `AddAmount`, which changes the sum and tells the listeners, while the record itself is stored
 * and read through `DataManager` under the part's name.
 */
#include "framework/data/DataCurrency.h"

#include "framework/data/DataManager.h"

void CurrencySave::Describe(Fields& fields) { fields.Optional("dataList", dataList); }

void DataCurrency::NewData() {
    // One amount of 0, for `Gold`, so that reading or debiting it does not throw in a new game.
    saveData.dataList = {0};
    SaveData();
}

void DataCurrency::SaveData() { DataManager::SaveData(GetName(), saveData); }
void DataCurrency::LoadData() { saveData = DataManager::LoadData<CurrencySave>(GetName()); }

void DataCurrency::Credit(CurrencyType type, int value, bool hasEffect, std::string_view /*source*/) {
    if (value == 0) return;
    // The list grows when needed and never shrinks: an empty one gets max(0, 0 + 1) = 1 entry for
    // `Gold`. Without this, `at` in `AddAmount` would throw.
    saveData.dataList.resize(std::max(saveData.dataList.size(), static_cast<std::size_t>(type) + 1));
    AddAmount(type, value, hasEffect);
}

bool DataCurrency::Debit(CurrencyType type, int value, bool hasEffect, std::string_view /*reason*/) {
    // The exact amount is enough: 50 out of 50 leaves 0.
    if (!Enough(type, value)) return false;
    AddAmount(type, -value, hasEffect);
    return true;
}

void DataCurrency::AddAmount(CurrencyType type, int value, bool hasEffect) {
    saveData.dataList.at(static_cast<std::size_t>(type)) += value;
    // Raised after the change, so a listener that asks for the amount gets the new one.
    OnValueChange.Raise(type, GetCurrency(type), hasEffect);
}
