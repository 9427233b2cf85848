#pragma once

#include <string>
#include <string_view>

// The standard alphabet, filled up with "=", on one line.
namespace Base64 {

std::string Encode(std::string_view bytes);
// Throws `std::invalid_argument` for text that is not Base64.
std::string Decode(std::string_view text);

}  // namespace Base64
