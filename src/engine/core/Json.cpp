/*
 * Converts between JSON text and a tree of `Json` values. `Parse` lets nlohmann read the text and
 * copies the outcome into our own variant, and `Dump` walks that variant with a visitor. The typed
 * readers go through `As`, which throws `JsonError` when another kind is held; the narrow ones
 * read the wide type first and then check the range. Parse errors of the library come out as
 * `JsonError` too.
 */
#include "engine/core/Json.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

using Parsed = nlohmann::ordered_json;

// Deeper text would overflow the stack of whatever walks it.
constexpr int MaxDepth = 128;

Json FromParsed(const Parsed& parsed) {
    if (parsed.is_boolean()) return parsed.get<bool>();
    // An unsigned number beyond the signed 64-bit range, such as 9223372036854775808, becomes a
    // double and may lose digits. This test must come before the next one, because nlohmann counts
    // unsigned numbers as integers too.
    if (parsed.is_number_unsigned() && !std::in_range<std::int64_t>(parsed.get<std::uint64_t>())) {
        return parsed.get<double>();
    }
    if (parsed.is_number_integer()) return parsed.get<std::int64_t>();
    if (parsed.is_number()) return parsed.get<double>();
    if (parsed.is_string()) return parsed.get<std::string>();
    if (parsed.is_array()) {
        Json::Array items;
        for (const Parsed& item : parsed) items.push_back(FromParsed(item));
        return items;
    }
    if (parsed.is_object()) {
        Json::Members members;
        for (const auto& [key, member] : parsed.items()) members.emplace_back(key, FromParsed(member));
        return members;
    }
    return {};
}

template <class T>
std::string DumpScalar(const T& scalar) {
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw. A double
    // that is infinite or not a number is written as null.
    return Parsed(scalar).dump(-1, ' ', false, Parsed::error_handler_t::replace);
}

struct Dumper {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const auto& scalar) const { return DumpScalar(scalar); }
    std::string operator()(const Json::Array& items) const {
        std::string text;
        // The text of an item is never empty, so `text` is empty only before the first one: 1 and
        // 2 give "1", then "1,2".
        for (const Json& item : items) text += (text.empty() ? "" : ",") + item.Dump();
        return "[" + text + "]";
    }
    std::string operator()(const Json::Members& members) const {
        std::string text;
        for (const auto& [key, member] : members) {
            text += (text.empty() ? "" : ",") + DumpScalar(key) + ":" + member.Dump();
        }
        return "{" + text + "}";
    }
};

[[noreturn]] void ThrowExpected(const char* expected, const Json& found) {
    constexpr std::size_t MaxQuoted = 40;
    throw JsonError(fmt::format("expected {}, found {}", expected, found.Dump().substr(0, MaxQuoted)));
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value(value) {}
Json::Json(int value) : value(std::int64_t{value}) {}
Json::Json(std::int64_t value) : value(value) {}
// Going through the shortest text turns 0.1f into the double 0.1, where a plain cast would give
// 0.10000000149.
Json::Json(float value) : value(std::strtod(fmt::format("{}", value).c_str(), nullptr)) {}
Json::Json(double value) : value(value) {}
// Without this overload a string literal would convert to bool.
Json::Json(const char* value) : value(std::string(value)) {}
Json::Json(std::string value) : value(std::move(value)) {}
Json::Json(Array value) : value(std::move(value)) {}
Json::Json(Members value) : value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Parsed::parse_event_t, Parsed&) {
        // `JsonError` is not one of nlohmann's exceptions, so it passes the handler below
        // unchanged.
        if (depth > MaxDepth) throw JsonError("the JSON is nested too deeply");
        return true;
    };
    try {
        return FromParsed(Parsed::parse(text, limitDepth));
    } catch (const Parsed::exception& error) {
        const std::string_view message = error.what();
        // Cuts off the library's tag: "[json.exception.parse_error.101] parse error" becomes
        // "parse error".
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }
}

std::string Json::Dump() const { return std::visit(Dumper(), value); }
// The kinds must match, so 1 and 1.0 differ, and so do two objects with the same members in
// another order.
bool Json::operator==(const Json& other) const { return value == other.value; }

template <class T>
const T& Json::As(const char* expected) const {
    if (!Holds<T>()) ThrowExpected(expected, *this);
    return std::get<T>(value);
}

bool Json::AsBool() const { return As<bool>("true or false"); }
std::int64_t Json::AsLong() const { return As<std::int64_t>("a whole number"); }
const std::string& Json::AsString() const { return As<std::string>("a text"); }
const Json::Array& Json::AsArray() const { return As<Array>("a list"); }
const Json::Members& Json::AsObject() const { return As<Members>("an object"); }
// A whole number is accepted as well. The reverse does not hold: 1.0 is kept as a double, so
// `AsLong` rejects it.
double Json::AsDouble() const { return Holds<std::int64_t>() ? static_cast<double>(AsLong()) : As<double>("a number"); }

int Json::AsInt() const {
    if (!std::in_range<int>(AsLong())) ThrowExpected("a smaller number", *this);
    return static_cast<int>(AsLong());
}

float Json::AsFloat() const {
    // 1e39 fits a double but no float, and is refused before the cast.
    if (std::abs(AsDouble()) > std::numeric_limits<float>::max()) ThrowExpected("a smaller number", *this);
    return static_cast<float>(AsDouble());
}

// Throws on anything but an object, null included. The search is linear, and the pointer leads
// into this value, so it lasts only while the members stay put.
const Json* Json::Find(std::string_view key) const {
    for (const auto& [name, member] : AsObject()) {
        if (name == key) return &member;
    }
    return nullptr;
}

const Json& Json::At(std::string_view key) const {
    const Json* member = Find(key);
    if (!member) throw JsonError(fmt::format("\"{}\" is missing", key));
    return *member;
}

// A replaced member keeps its place in the order. An added one goes to the end and may move the
// others in memory, so pointers from `Find` must not be used afterwards.
Json& Json::Set(std::string_view key, Json member) {
    if (IsNull()) value = Members();
    if (!IsObject()) ThrowExpected("an object", *this);
    auto& members = std::get<Members>(value);
    const auto place = std::ranges::find(members, key, &Members::value_type::first);
    if (place == members.end()) {
        members.emplace_back(key, std::move(member));
    } else {
        place->second = std::move(member);
    }
    return *this;
}
