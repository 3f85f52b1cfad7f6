#include "persistence/whole_number.h"

#include <gtest/gtest.h>

namespace brastelin {
namespace {

struct NumberCase {
    const char* text;
    std::optional<int32_t> expected;
};

TEST(WholeNumber, AcceptsDecimalAndHexadecimalAndNothingElse) {
    const NumberCase cases[] = {
        {"1200", 1200},
        {"-5", -5},
        {"+5", 5},
        {"  12", 12},
        {"$1F", 31},
        {"0x1f", 31},
        {"0X10", 16},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"$100000000", std::nullopt},
        {"12 ", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"abc", std::nullopt},
        {"yes", std::nullopt},
        {"1.5", std::nullopt},
        {"--1", std::nullopt},
        {"-+1", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"$-1", std::nullopt},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(ParseWholeNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

struct SeedCase {
    const char* text;
    std::optional<uint64_t> expected;
};

TEST(Seed, TakesDecimalDigitsOfSixtyFourBitsWithBlanksAround) {
    const SeedCase cases[] = {
        {"0", 0u},
        {"482019374", 482019374u},
        {"007", 7u},
        {" \r\n 42\t", 42u},
        {"18446744073709551615", UINT64_MAX},
        {"18446744073709551616", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"0x10", std::nullopt},
        {"$10", std::nullopt},
        {"4 2", std::nullopt},
        {"1e3", std::nullopt},
    };
    for (const SeedCase& c : cases) {
        EXPECT_EQ(ParseSeed(c.text), c.expected) << '"' << c.text << '"';
    }
}

} // namespace
} // namespace brastelin
