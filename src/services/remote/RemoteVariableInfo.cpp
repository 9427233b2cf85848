/*
 * Moves a typed value between the save file, the config service and JSON, with TypeVariable
 * choosing the field at each step. LoadData fills the current value, SetValue replaces it with the
 * service's, and SaveData stores it for the next LoadData. The switches have to agree on the type,
 * since a value is read back from the save file by the getter that matches its setter.
 */
#include "services/remote/RemoteVariableInfo.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/storage/Storage.h"

namespace {

using enum RemoteVariableInfo::EnumVariable;

// The prefix sets these entries apart from other keys in the save file. Loading and saving share
// it, and renaming a variable leaves its cached value behind under the old key.
std::string CacheKey(const std::string& name) { return "RemoteVariable_" + name; }

// Takes all four candidates and returns one, so that current and default values share a single
// mapping from type to field. For LongValue with whole at 5, the result is 5 and the other three
// are ignored.
Json Select(RemoteVariableInfo::EnumVariable type, bool boolean, double real, std::int64_t whole,
            const std::string& text) {
    switch (type) {
        case BooleanValue: return boolean;
        case DoubleValue: return real;
        case LongValue: return whole;
        case StringValue: return text;
    }
    return {};
}

}  // namespace

void RemoteVariableInfo::Describe(Fields& fields) {
    fields.Required("Name", Name);
    fields.Required("TypeVariable", TypeVariable);
    fields.Optional("DefaultValueBoolean", DefaultValueBoolean);
    fields.Optional("DefaultValueDouble", DefaultValueDouble);
    fields.Optional("DefaultValueLong", DefaultValueLong);
    fields.Optional("DefaultValueString", DefaultValueString);
}

void RemoteVariableInfo::LoadData() {
    const std::string key = CacheKey(Name);
    switch (TypeVariable) {
        case BooleanValue: ValueBoolean = SaveFile().GetBool(key, DefaultValueBoolean); break;
        case DoubleValue: ValueDouble = SaveFile().GetDouble(key, DefaultValueDouble); break;
        case LongValue: ValueLong = SaveFile().GetLong(key, DefaultValueLong); break;
        case StringValue: ValueString = SaveFile().GetString(key, DefaultValueString); break;
    }
}

void RemoteVariableInfo::SaveData() const {
    const std::string key = CacheKey(Name);
    switch (TypeVariable) {
        case BooleanValue: return SaveFile().SetBool(key, ValueBoolean);
        case DoubleValue: return SaveFile().SetDouble(key, ValueDouble);
        case LongValue: return SaveFile().SetLong(key, ValueLong);
        case StringValue: return SaveFile().SetString(key, ValueString);
    }
}

Json RemoteVariableInfo::GetValue() const {
    return Select(TypeVariable, ValueBoolean, ValueDouble, ValueLong, ValueString);
}

Json RemoteVariableInfo::GetDefaultValue() const {
    return Select(TypeVariable, DefaultValueBoolean, DefaultValueDouble, DefaultValueLong, DefaultValueString);
}

void RemoteVariableInfo::SetValue(const ConfigValue& configValue) {
    // A failing accessor throws before its assignment takes place, so the old value stays intact.
    // Catching the error here lets RefreshProperties carry on with the next variable.
    try {
        switch (TypeVariable) {
            case BooleanValue: ValueBoolean = configValue.BooleanValue(); break;
            case DoubleValue: ValueDouble = configValue.DoubleValue(); break;
            case LongValue: ValueLong = configValue.LongValue(); break;
            case StringValue: ValueString = configValue.StringValue(); break;
        }
    } catch (const ConfigValueError& error) {
        Log::Warning("The remote variable {} keeps its value: {}", Name, error.what());
    }
}

void RemoteVariableInfoSO::Describe(Fields& fields) { fields.Required("_remoteVariableInfos", _remoteVariableInfos); }
