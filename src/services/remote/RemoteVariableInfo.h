#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Json.h"
#include "sdk/ConfigValue.h"

// One remote variable. Only the default and the value that `TypeVariable` selects are used.
struct RemoteVariableInfo {
    enum class EnumVariable { BooleanValue, DoubleValue, LongValue, StringValue };

    void Describe(Fields& fields);

    // Takes the cached value, or else the default.
    void LoadData();
    void SaveData() const;
    // These two give null for a `TypeVariable` that is none of the four.
    Json GetValue() const;
    Json GetDefaultValue() const;
    // Takes the service's value in the selected type. One with no reading in it is logged, and the current one stays.
    void SetValue(const ConfigValue& configValue);

    std::string Name;
    EnumVariable TypeVariable = EnumVariable::BooleanValue;
    bool DefaultValueBoolean = false;
    double DefaultValueDouble = 0;
    std::int64_t DefaultValueLong = 0;
    std::string DefaultValueString;
    bool ValueBoolean = false;
    double ValueDouble = 0;
    std::int64_t ValueLong = 0;
    std::string ValueString;
};

// Every remote variable, once.
class RemoteVariableInfoSO : public Asset {
public:
    void Describe(Fields& fields) override;
    std::vector<RemoteVariableInfo>& RemoteVariableInfos() { return _remoteVariableInfos; }

private:
    std::vector<RemoteVariableInfo> _remoteVariableInfos;
};
