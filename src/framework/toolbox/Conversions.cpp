/*
 * Converts times and numbers into other types and into text by plain arithmetic, keeping no state
 * between calls. The count and the percentage are rounded or cut first and only then given their
 * commas by one shared helper.
 */
#include "framework/toolbox/Conversions.h"

#include <fmt/core.h>

namespace FrameWorkUtility {

namespace {

constexpr std::int64_t Thousand = 1'000, Million = 1'000'000, Billion = 1'000'000'000, LargestPlain = 10'000;

// Puts commas between the thousands of a number's whole part.
std::string Grouped(std::string number) {
    constexpr std::size_t GroupLength = 3;
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    // Works from the back, so that an insertion never shifts a place still to come: "-1234567"
    // gets commas at 5, then at 2, and becomes "-1,234,567".
    for (std::size_t end = std::min(number.find('.'), number.size()); end > firstDigit + GroupLength;) {
        number.insert(end -= GroupLength, ",");
    }
    return number;
}

}  // namespace

std::int64_t DateTimeToUnix(LocalTime time) { return time.time_since_epoch().count(); }

LocalTime UnixTimeToDateTime(std::int64_t seconds) {
    return LocalTime(std::chrono::seconds(seconds)) + Calendar::UtcOffset();
}

std::chrono::days GetTimeSpan(LocalTime to, LocalTime from) {
    // Flooring each side first makes 23:00 to 01:00 of the next day count as 1 day, not 0.
    return floor<std::chrono::days>(to) - floor<std::chrono::days>(from);
}

std::string ToString(std::int64_t num) {
    if (num / Billion != 0) return fmt::format("{}B", num / Billion);
    if (num / Million != 0) return fmt::format("{}M", num / Million);
    // Division cuts towards zero, so 12,999 gives "12,000"; exactly 10,000 stays "10000".
    if (std::abs(num) > LargestPlain) return Grouped(std::to_string(num / Thousand * Thousand));
    return std::to_string(num);
}

std::string ToPercent(float num, int digit) {
    const double scale = std::pow(10.0, digit);
    // Rounding beforehand takes halves away from zero: 0.125 with no digits is "13%", where
    // formatting alone would give 12.
    return Grouped(fmt::format("{:.{}f}", std::round(double{num} * 100 * scale) / scale, digit)) + "%";
}

std::string IntToBinaryString(int input, int stringLength) {
    // The cast shows a negative input as its two's complement bits. The length is a minimum and
    // cuts nothing off.
    return fmt::format("{:0>{}b}", static_cast<unsigned>(input), stringLength);
}

std::string LogVector2(Vec2 vector) { return fmt::format("({}, {})", vector.x, vector.y); }

}  // namespace FrameWorkUtility
