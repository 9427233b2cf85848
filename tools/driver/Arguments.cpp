/*
 * Cuts a script's line into arguments from the left. `Word` takes one off the front of `rest`, and
 * the number and target readers build on it. `rest` only views the line, whose text must outlive
 * this object.
 */
#include "Arguments.h"

#include <charconv>
#include <stdexcept>

namespace {

constexpr std::string_view Blanks = " \t\r";
constexpr double LongestWait = 1e7;

std::string_view Trimmed(std::string_view text) {
    // For a text of blanks alone the search gives npos, which the minimum turns into the full
    // length, so nothing is left.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest(Trimmed(line)) {}

std::string Arguments::Word() {
    if (rest.empty()) throw std::runtime_error("an argument is missing");
    const std::string_view word = rest.substr(0, rest.find_first_of(Blanks));
    rest = Trimmed(rest.substr(word.size()));
    return std::string(word);
}

double Arguments::Number() {
    const std::string word = Word();
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // `end` must reach the string's closing zero, so 1.5x fails; `from_chars` also reads inf and
    // nan, which are refused here.
    if (error != std::errc() || *end != '\0' || !std::isfinite(number))
        throw std::runtime_error(word + " is not a number");
    return number;
}

double Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0 || seconds > LongestWait) throw std::runtime_error("that is no length of time");
    return seconds;
}

Target Arguments::NextTarget() {
    if (rest.find_first_of("-0123456789") != 0) return Target(Word());
    const double x = Number();
    return Target(Vec2(x, Number()));
}

std::string Arguments::Text() {
    if (rest.empty()) throw std::runtime_error("a text is missing");
    return std::string(std::exchange(rest, {}));
}
