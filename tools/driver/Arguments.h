#pragma once

#include <string>
#include <string_view>

#include "Targets.h"

// The words of a script's line, taken from the left. Each call throws when its word is missing or of the wrong kind.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return rest.empty(); }
    std::string Word();
    double Number();
    // A number that is not negative.
    double Seconds();
    // One word, or two numbers.
    Target NextTarget();
    // All that is left.
    std::string Text();

private:
    std::string_view rest;
};
