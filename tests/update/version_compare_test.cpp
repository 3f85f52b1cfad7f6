#include "update/version_compare.h"

#include <QString>
#include <gtest/gtest.h>

namespace brastelin {
namespace {

TEST(VersionCompare, DecidesWhetherTheWebVersionIsNewer) {
    struct Case {
        const char16_t* web;
        std::optional<bool> newer;
    } cases[] = {
        {u"4.7.0.35", true}, // one more in the last number
        {u"4.7.0.34", false},
        {u"4.7.0.33", false},
        {u"4.8.0.0", true},
        {u"4.6.99.99", false},
        {u"5", true},
        {u"4.7.1", true},       // fewer numbers: the missing ones count as 0
        {u"4.7", false},        // 4.7.0.0
        {u"4.7.0.34.0", false}, // the same version with a trailing zero
        {u"4.7.0.34.1", true},
        {u"4.7.0.100", true},                     // numbers, not texts: 100 > 34
        {u"04.07.00.35", true},                   // leading zeros do not count
        {u"4.7.0.99999999999999999999999", true}, // longer than any machine number
        {u"4.7.0.35-beta", std::nullopt},
        {u"v4.8", std::nullopt},
        {u"4..8", std::nullopt},
        {u"4.8.", std::nullopt},
        {u" 4.8", std::nullopt},
        {u"", std::nullopt},
        {u"4.\u0668", std::nullopt}, // a digit of another script is no ASCII number
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsNewerVersion(c.web, u"4.7.0.34"), c.newer)
            << QString::fromUtf16(c.web).toStdString();
    }
}

} // namespace
} // namespace brastelin
