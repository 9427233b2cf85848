#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/data/GameData.h"

enum class CurrencyType { Gold };

// The saved record "DataCurrency".
struct CurrencySave {
    void Describe(Fields& fields);

    // The amounts, by the number of their currency.
    std::vector<int> dataList;
};

// A saved part with the player's money. A change is not saved until the part is.
// All but `Credit` throw for a currency that has no amount yet.
class DataCurrency : public GameData {
public:
    void NewData() override;
    void SaveData() override;
    void LoadData() override;

    void Credit(CurrencyType type, int value, bool hasEffect, std::string_view source);
    // Answers false, and changes nothing, when there is not enough.
    bool Debit(CurrencyType type, int value, bool hasEffect, std::string_view reason);
    bool Enough(CurrencyType type, int value) const { return GetCurrency(type) >= value; }
    bool Enough(std::uint8_t typeId, int value) const { return Enough(static_cast<CurrencyType>(typeId), value); }
    int GetCurrency(CurrencyType type) const { return saveData.dataList.at(static_cast<std::size_t>(type)); }

    CurrencySave& DataSave() { return saveData; }
    void SetDataSave(CurrencySave record) { saveData = std::move(record); }

    // With the currency, its new amount and `hasEffect`.
    CallbackList<CurrencyType, int, bool> OnValueChange;

private:
    void AddAmount(CurrencyType type, int value, bool hasEffect);

    CurrencySave saveData;
};
