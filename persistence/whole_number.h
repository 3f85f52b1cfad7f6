#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace brastelin {

// A whole number as the settings and project files hold it: optional leading blanks, an optional
// sign, then decimal digits, or hexadecimal digits after "$" or "0x". Nothing may follow.
// Hexadecimal takes up to eight digits and wraps into the 32-bit range ("$FFFFFFFF" is -1);
// decimal must fit. Anything else gives no value.
std::optional<int32_t> ParseWholeNumber(std::string_view text);

} // namespace brastelin
