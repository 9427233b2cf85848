#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Names.h"
#include "engine/core/Time.h"

namespace FrameWorkUtility {

// Counted on the time's own clock, whatever its offset from UTC.
std::int64_t DateTimeToUnix(LocalTime time);
// From seconds of UTC to the player's wall clock.
LocalTime UnixTimeToDateTime(std::int64_t seconds);
// Between the two dates, whatever the times of day.
std::chrono::days GetTimeSpan(LocalTime to, LocalTime from);

// Cut to whole billions ("2B"), millions ("15M") or, above 10,000, thousands ("12,000").
std::string ToString(std::int64_t num);
// 0.256 with one digit is "25.6%".
std::string ToPercent(float num, int digit);
// Filled up with zeros on the left.
std::string IntToBinaryString(int input, int stringLength);
std::string LogVector2(Vec2 vector);

// Throws for a name that is no member's.
template <class T>
T ParseEnum(std::string_view text) {
    const std::optional<T> member = EnumFromName<T>(text);
    if (!member) throw std::invalid_argument(std::string(text) + " is not a " + TypeName<T>());
    return *member;
}

template <class T>
T ToEnum(std::string_view text) {
    return ParseEnum<T>(text);
}

}  // namespace FrameWorkUtility
