/*
 * Checks how a configuration value reads as a boolean, a real number, a whole number and plain
 * text. A table pairs each text with the readings it should have, and a helper turns the error of
 * a failed reading into an empty optional, so that success and failure compare in the same way. A
 * value that was never served is tested apart, along with the error messages.
 */
#include <gmock/gmock.h>

#include "sdk/ConfigValue.h"

namespace {

// Each reading of a text, or none where it throws.
struct Readings {
    std::optional<bool> boolean;
    std::optional<double> real;
    std::optional<std::int64_t> whole;
};

// Takes the reading method as a pointer, so one helper serves every type. Just ConfigValueError
// counts as no reading; another exception would fail the test.
template <class T>
std::optional<T> Reading(T (ConfigValue::*read)() const, const ConfigValue& value) {
    try {
        return (value.*read)();
    } catch (const ConfigValueError&) {
        return std::nullopt;
    }
}

}  // namespace

TEST(ConfigValueTest, TextReadsInEveryTypeThatItHas) {
    // Words read as booleans in either case, and an empty text is false but no number. Outer
    // spaces are allowed, inner ones are not. A decimal point or an exponent rules out a whole
    // number, even in "2.0". The largest 64-bit integer is still whole, one more is just real, and
    // "1e999" is too big even for a double.
    const std::pair<const char*, Readings> cases[] = {
        {"true", {true, {}, {}}},
        {"On", {true, {}, {}}},
        {"Y", {true, {}, {}}},
        {"NO", {false, {}, {}}},
        {"", {false, {}, {}}},
        {"1", {true, 1, 1}},
        {"0", {false, 0, 0}},
        {" 30 ", {{}, 30, 30}},
        {"+7", {{}, 7, 7}},
        {"-12", {{}, -12, -12}},
        {"2.5", {{}, 2.5, {}}},
        {"2.0", {{}, 2, {}}},
        {"1e+30", {{}, 1e30, {}}},
        {"9223372036854775807", {{}, 9223372036854775807.0, 9223372036854775807}},
        {"9223372036854775808", {{}, 9223372036854775808.0, {}}},
        {"1e999", {{}, {}, {}}},
        {"nan", {{}, {}, {}}},
        {"+-3", {{}, {}, {}}},
        {"3 s", {{}, {}, {}}},
        {"truely", {{}, {}, {}}},
        {"[1]", {{}, {}, {}}},
    };
    for (const auto& [text, expected] : cases) {
        const ConfigValue value{std::string(text)};
        EXPECT_EQ(Reading(&ConfigValue::BooleanValue, value), expected.boolean) << '"' << text << '"';
        EXPECT_EQ(Reading(&ConfigValue::DoubleValue, value), expected.real) << '"' << text << '"';
        EXPECT_EQ(Reading(&ConfigValue::LongValue, value), expected.whole) << '"' << text << '"';
        // The text comes back as it was given, with the spaces of " 30 " still there.
        EXPECT_EQ(value.StringValue(), text);
    }
}

TEST(ConfigValueTest, WhatNothingServesHasNoReadingAndSaysSo) {
    // Holding nothing differs from holding an empty text, which reads as false.
    const ConfigValue nothing;
    EXPECT_THROW(nothing.BooleanValue(), ConfigValueError);
    EXPECT_THROW(nothing.LongValue(), ConfigValueError);
    EXPECT_THAT([&] { nothing.StringValue(); }, testing::ThrowsMessage<ConfigValueError>("nothing is served"));
    EXPECT_THAT([] { ConfigValue("maybe").BooleanValue(); },
                testing::ThrowsMessage<ConfigValueError>(R"("maybe" is not true or false)"));
}
