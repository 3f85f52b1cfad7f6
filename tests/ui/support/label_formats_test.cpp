#include "ui/support/label_formats.h"

#include <gtest/gtest.h>

using brastelin::FormatOneDecimal;

TEST(FormatOneDecimal, TakesTheSeparatorButNotTheDigitsOfTheLocale) {
    const struct {
        const char* locale;
        double value;
        const char* text;
    } cases[] = {
        {"de_DE", 2.4, "2,4"}, {"en_US", 2.4, "2.4"},      {"de_DE", 16.0, "16,0"},
        {"en_US", 0.2, "0.2"}, {"ar_EG", 2.4, "2\u066B4"}, {"fa_IR", 8.0, "8\u066B0"},
        {"ne_NP", 3.5, "3.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatOneDecimal(c.value, QLocale(QString::fromLatin1(c.locale))),
                  QString::fromUtf8(c.text))
            << c.locale << ' ' << c.value;
    }
}
