#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

// The full name of a type, with dots between its namespaces: "MyLib.SharedUIManager".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

// The members of an `enum class` are known by name from 0 to below this. Specialise it for larger values.
template <class E>
inline constexpr int EnumLimit = 64;

namespace detail {

// The compiler spells the argument "[with auto Value = Kind::Member; ...]", or "(Kind)7" where no member has it.
template <auto Value>
constexpr std::string_view MemberName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text[0] >= '0' && text[0] <= '9' ? std::string_view() : text;
}

template <class E, int... Values>
constexpr std::array<std::string_view, sizeof...(Values)> MemberNames(std::integer_sequence<int, Values...>) {
    return {MemberName<static_cast<E>(Values)>()...};
}

}  // namespace detail

// The names by value; a value without a member has an empty one.
template <class E>
inline constexpr auto EnumNames = detail::MemberNames<E>(std::make_integer_sequence<int, EnumLimit<E>>());

// The member's name, or the number for a value that has none.
template <class E>
std::string EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    if (index < EnumNames<E>.size() && !EnumNames<E>[index].empty()) return std::string(EnumNames<E>[index]);
    return std::to_string(static_cast<int>(value));
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (std::size_t i = 0; i < EnumNames<E>.size(); ++i) {
        if (!name.empty() && EnumNames<E>[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}
