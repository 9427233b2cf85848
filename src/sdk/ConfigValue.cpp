/*
 * Reads the served text anew at each request, in the type that is asked for. Every reading gets
 * its text from Text(), which throws when there is none, and a text that does not fit the type
 * ends in ThrowNoReading.
 */
#include "sdk/ConfigValue.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <span>
#include <string_view>

namespace {

constexpr std::string_view Blanks = " \t\n\v\f\r";
constexpr std::string_view TrueWords[] = {"1", "true", "t", "yes", "y", "on"};
constexpr std::string_view FalseWords[] = {"0", "false", "f", "no", "n", "off", ""};

bool IsOneOf(std::string_view text, std::span<const std::string_view> words) {
    const auto isSameWord = [text](std::string_view word) {
        return std::ranges::equal(text, word,
                                  [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    return std::ranges::any_of(words, isSameWord);
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// The whole of the text, or none.
template <class T>
std::optional<T> ReadNumber(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
    // fails, instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Reading must reach the end: "12abc" stops after 2 digits and gives none, as does "1.5" for a
    // whole number. A number too large for the type sets the error.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return number;
}

[[noreturn]] void ThrowNoReading(const std::string& text, const char* expected) {
    constexpr std::size_t MaxQuoted = 40;
    throw ConfigValueError(fmt::format("\"{}\" is not {}", text.substr(0, MaxQuoted), expected));
}

}  // namespace

bool ConfigValue::BooleanValue() const {
    if (IsOneOf(Text(), TrueWords)) return true;
    if (IsOneOf(Text(), FalseWords)) return false;
    ThrowNoReading(Text(), "true or false");
}

double ConfigValue::DoubleValue() const {
    const std::optional<double> number = ReadNumber<double>(Text());
    // from_chars also accepts "inf" and "nan", which are refused here.
    if (!number || !std::isfinite(*number)) ThrowNoReading(Text(), "a number");
    return *number;
}

std::int64_t ConfigValue::LongValue() const {
    const std::optional<std::int64_t> number = ReadNumber<std::int64_t>(Text());
    if (!number) ThrowNoReading(Text(), "a whole number");
    return *number;
}

const std::string& ConfigValue::StringValue() const { return Text(); }

const std::string& ConfigValue::Text() const {
    if (!text) throw ConfigValueError("nothing is served");
    return *text;
}
