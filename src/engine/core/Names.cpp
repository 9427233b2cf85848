/*
 * Turns the compiler's spelling of a type into a readable one: "MyLib::(anonymous
 * namespace)::Kind" becomes "MyLib.Kind".
 */
#include "engine/core/Names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence `free`. It gives null on failure, and the raw
    // name is used then.
    const std::unique_ptr<char, decltype(&std::free)> spelled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = spelled ? spelled.get() : type.name();
    constexpr std::string_view Unnamed = "(anonymous namespace)::";
    for (std::size_t at = 0; (at = name.find(Unnamed)) != std::string::npos;) name.erase(at, Unnamed.size());
    for (std::size_t at = 0; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
    return name;
}
