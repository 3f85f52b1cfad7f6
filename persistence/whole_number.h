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

// A painting's seed as typed, or as a project holds it: decimal digits from 0 to
// 18446744073709551615, with blanks and line breaks around them allowed. Anything else gives
// no value.
std::optional<uint64_t> ParseSeed(std::string_view text);

} // namespace brastelin
