#include "tests/ui/window/window_fixture.h"
#include "ui/support/language_texts.h"

using brastelin::LanguageTextCount;
using brastelin::ReadLanguage;

// The position of a line decides its index; the number and "=" are dropped, and a trailing
// space stays, since the exit button's caption ends in one.
TEST(LanguageTextsTest, ReadsEachLineByPositionWithoutItsNumber) {
    const brastelin::LanguageTextTable texts = ReadLanguage();
    const struct {
        int index;
        const char* text;
    } expected[] = {
        {0, "Cancel"},
        {10, "Product name"},
        {14, "We recommend to download the update."},
        {16, "Exit "},
        {17, "Download information"},
        {18, "Checking the web for a newer version"},
        {23, "Downloading file"},
        {24, "Close"},
    };
    for (const auto& text : expected) {
        EXPECT_EQ(texts[static_cast<std::size_t>(text.index)], QString::fromLatin1(text.text))
            << text.index;
    }
    for (int i = 0; i < LanguageTextCount; ++i) {
        EXPECT_FALSE(texts[static_cast<std::size_t>(i)].isEmpty()) << i;
    }
}
