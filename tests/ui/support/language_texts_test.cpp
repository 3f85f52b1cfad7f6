#include "tests/support/qstring_printer.h"
#include "ui/support/language_texts.h"

#include <gtest/gtest.h>

using brastelin::LanguageText;
using brastelin::LanguageTextCount;
using brastelin::ReadLanguage;

// The position of a line decides which text it is; the number and "=" are dropped, and a
// trailing space stays, since the exit button's caption ends in one.
TEST(LanguageTextsTest, ReadsEachLineByPositionWithoutItsNumber) {
    const brastelin::LanguageTextTable texts = ReadLanguage();
    const struct {
        LanguageText text;
        const char* line;
    } expected[] = {
        {LanguageText::Cancel, "Cancel"},
        {LanguageText::ProductName, "Product name"},
        {LanguageText::RecommendDownload, "We recommend to download the update."},
        {LanguageText::Exit, "Exit "},
        {LanguageText::DownloadInformation, "Download information"},
        {LanguageText::CheckingForUpdate, "Checking the web for a newer version"},
        {LanguageText::DownloadingFile, "Downloading file"},
        {LanguageText::Close, "Close"},
    };
    for (const auto& [text, line] : expected) {
        EXPECT_EQ(texts[text], QString::fromLatin1(line)) << line;
    }
    for (std::size_t i = 0; i < LanguageTextCount; ++i) {
        EXPECT_FALSE(texts[static_cast<LanguageText>(i)].isEmpty()) << i;
    }
}
