#include "persistence/whole_number.h"

#include "persistence/ascii_text.h"

#include <charconv>

namespace brastelin {

namespace {

std::optional<uint64_t> ParseDigits(std::string_view digits, int base, uint64_t limit) {
    if (digits.empty()) {
        return std::nullopt;
    }
    uint64_t value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (error != std::errc{} || end != digits.data() + digits.size() || value > limit) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<int32_t> ParseWholeNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would accept a second sign; only digits may follow here.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        return std::nullopt;
    }
    if (text.starts_with('$') || text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(text.front() == '$' ? 1 : 2);
        const auto value = ParseDigits(text, 16, 0xFFFFFFFFu);
        if (!value) {
            return std::nullopt;
        }
        const auto bits = static_cast<uint32_t>(negative ? 0u - *value : *value);
        return static_cast<int32_t>(bits);
    }
    const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
    const auto value = ParseDigits(text, 10, limit);
    if (!value) {
        return std::nullopt;
    }
    return negative ? static_cast<int32_t>(-static_cast<int64_t>(*value))
                    : static_cast<int32_t>(*value);
}

std::optional<uint64_t> ParseSeed(std::string_view text) {
    return ParseDigits(TrimmedOf(text, " \t\r\n"), 10, UINT64_MAX);
}

} // namespace brastelin
