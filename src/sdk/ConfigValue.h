#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

// A reading that a remote value does not have.
class ConfigValueError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A value of the remote-configuration service. The service keeps every value as text, and reads it in the type that
// is asked for; a reading that the text does not have throws `ConfigValueError`.
class ConfigValue {
public:
    // What a key that nothing serves gives: it has no reading at all.
    ConfigValue() = default;
    explicit ConfigValue(std::string text) : text(std::move(text)) {}

    // True from "1", "true", "t", "yes", "y" or "on", false from "0", "false", "f", "no", "n", "off" or "", in any
    // letter case.
    bool BooleanValue() const;
    // A decimal number, and blanks around it.
    double DoubleValue() const;
    // A whole decimal number that fits in 64 bits, and blanks around it.
    std::int64_t LongValue() const;
    const std::string& StringValue() const;

private:
    const std::string& Text() const;

    std::optional<std::string> text;
};
