#pragma once

#include <cstdint>
#include <string>

// The preferences store, with the kinds of value that are kept as another kind.
namespace MyLib::PrefManager {

// Kept as the integer 1 or 0. Any integer but 1 reads as false.
bool GetBool(const std::string& key, bool def = false);
void SetBool(const std::string& key, bool val);

int GetInt(const std::string& key, int defVal = 0);
void SetInt(const std::string& key, int val);
float GetFloat(const std::string& key, float defVal = 0);
void SetFloat(const std::string& key, float val);
std::string GetString(const std::string& key, const std::string& def = "");
void SetString(const std::string& key, const std::string& val);

// Kept as decimal text. Text that is no number reads as 0.
std::int64_t GetLong(const std::string& key, std::int64_t val = 0);
void SetLong(const std::string& key, std::int64_t val);

bool HasKey(const std::string& key);
// Deletes every key, the saved records included.
void Clear();

}  // namespace MyLib::PrefManager
