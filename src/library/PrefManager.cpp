/*
 * Forwards to the engine's preferences store. Bools travel through the integer calls and 64-bit
 * integers through the string calls, so such a key holds an integer or a text in the store.
 */
#include "library/PrefManager.h"

#include <sstream>

#include "engine/storage/Storage.h"

namespace MyLib::PrefManager {

// The default takes the same route, so an absent key gives back `def`.
bool GetBool(const std::string& key, bool def) { return GetInt(key, def ? 1 : 0) == 1; }
void SetBool(const std::string& key, bool val) { SetInt(key, val ? 1 : 0); }

int GetInt(const std::string& key, int defVal) { return Prefs().GetInt(key, defVal); }
void SetInt(const std::string& key, int val) { Prefs().SetInt(key, val); }
float GetFloat(const std::string& key, float defVal) { return Prefs().GetFloat(key, defVal); }
void SetFloat(const std::string& key, float val) { Prefs().SetFloat(key, val); }
std::string GetString(const std::string& key, const std::string& def) { return Prefs().GetString(key, def); }
void SetString(const std::string& key, const std::string& val) { Prefs().SetString(key, val); }

std::int64_t GetLong(const std::string& key, std::int64_t val) {
    // The default becomes text too, and is parsed like a stored value.
    std::istringstream text(GetString(key, std::to_string(val)));
    std::int64_t number = 0;
    char rest = 0;
    // The second read finds leftovers: "42x" gives 0, while "42 " gives 42, as white space is
    // skipped. A number too large for 64 bits fails the first read and gives 0.
    return text >> number && !(text >> rest) ? number : 0;
}

void SetLong(const std::string& key, std::int64_t val) { SetString(key, std::to_string(val)); }

bool HasKey(const std::string& key) { return Prefs().HasKey(key); }
void Clear() { Prefs().DeleteAll(); }

}  // namespace MyLib::PrefManager
