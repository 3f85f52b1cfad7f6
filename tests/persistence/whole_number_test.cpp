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

} // namespace
} // namespace brastelin
