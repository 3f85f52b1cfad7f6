#include "persistence/errors.h"
#include "persistence/ini_file.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace brastelin {
namespace {

TEST(IniFile, MatchesSectionsAndKeysInAnyCaseAndTheFirstMatchWins) {
    const IniFile file = IniFile::Parse("[settings]\n"
                                        "GRID SIZE = 12 \n"
                                        "grid size=14\n"
                                        "; Pen width=3\n"
                                        "[Other]\n"
                                        "Pen width=5\n"
                                        "[SETTINGS]\n"
                                        "Pen width=6\n");
    EXPECT_EQ(file.Read("Settings", "Grid size"), "12");
    EXPECT_EQ(file.Read("Settings", "Pen width"), std::nullopt);
    EXPECT_EQ(file.Read("other", "PEN WIDTH"), "5");
    EXPECT_EQ(file.Read("Missing", "Grid size"), std::nullopt);
}

TEST(IniFile, ReadsValuesUpTo2047Characters) {
    const std::string longValue(3000, 'x');
    const IniFile file = IniFile::Parse("[S]\r\nKey=" + longValue + "\r\nNext=1\r\n");
    EXPECT_EQ(file.Read("S", "Key"), longValue.substr(0, 2047));
    EXPECT_EQ(file.Read("S", "Next"), "1");
}

TEST(IniFile, UpdatesInPlaceAndKeepsEverythingElse) {
    IniFile file = IniFile::Parse("; written by hand\n"
                                  "[Window]\n"
                                  "Left=10\n"
                                  "\n"
                                  "[settings]\n"
                                  "Foreign=kept\n"
                                  "pen width=3\n"
                                  "\n"
                                  "[Tail]\n"
                                  "X=1\n");
    file.Write("Settings", "Pen width", "7");
    file.Write("Settings", "Iterations", "5");
    file.Write("Defaults", "Pen width", "4");
    EXPECT_EQ(file.Text(), "; written by hand\r\n"
                           "[Window]\r\n"
                           "Left=10\r\n"
                           "\r\n"
                           "[settings]\r\n"
                           "Foreign=kept\r\n"
                           "Pen width=7\r\n"
                           "Iterations=5\r\n"
                           "\r\n"
                           "[Tail]\r\n"
                           "X=1\r\n"
                           "[Defaults]\r\n"
                           "Pen width=4\r\n");
}

TEST(IniFile, WritesManyKeysOfASectionAsOneWriteEach) {
    IniFile file = IniFile::Parse("[S]\nOld=1\nold=2\n\n[T]\nX=1\n");
    file.WriteSection("s", {{"OLD", "3"}, {"New", "4"}, {"Next", "5"}, {"NEW", "6"}});
    EXPECT_EQ(file.Text(), "[S]\r\nOLD=3\r\nold=2\r\nNEW=6\r\nNext=5\r\n\r\n[T]\r\nX=1\r\n");
    EXPECT_THROW(file.WriteSection("T", {{"Y", "1"}, {"Z", "1\n"}}), std::invalid_argument);
    EXPECT_EQ(file.Read("T", "Y"), std::nullopt);
}

TEST(IniFile, RemovesEveryLineOfAKeyInItsSectionOnly) {
    IniFile file = IniFile::Parse("[S]\nGone=1\n; Gone=2\nKept=3\ngone = 4\n[T]\nGone=5\n");
    file.Remove("s", "GONE");
    file.Remove("Missing", "Gone");
    EXPECT_EQ(file.Text(), "[S]\r\n; Gone=2\r\nKept=3\r\n[T]\r\nGone=5\r\n");
}

TEST(IniFile, ReadsPastAByteOrderMarkAndKeepsIt) {
    const std::string mark = "\xEF\xBB\xBF";
    IniFile file = IniFile::Parse(mark + "[Settings]\r\nType=2\r\n");
    EXPECT_EQ(file.Read("Settings", "Type"), "2");
    file.Write("Settings", "Type", "1");
    EXPECT_EQ(file.Text(), mark + "[Settings]\r\nType=1\r\n");
    // Only the first mark is one; a second belongs to the line and must survive a save too.
    const IniFile twice = IniFile::Parse(mark + mark + "e\r\n");
    EXPECT_EQ(IniFile::Parse(twice.Text()).Text(), twice.Text());
}

// The text in UTF-16 with its byte order mark; the tests use ASCII only.
std::string Utf16(std::string_view text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : text) {
        bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return bytes;
}

TEST(IniFile, ReadsUtf16AndWritesItBackSo) {
    for (bool bigEndian : {false, true}) {
        IniFile file = IniFile::Parse(Utf16("[Settings]\r\nPen width=7\r\nMine=1\r\n", bigEndian));
        EXPECT_EQ(file.Read("Settings", "Pen width"), "7") << bigEndian;
        file.Write("Settings", "Pen width", "8");
        EXPECT_EQ(file.Text(), Utf16("[Settings]\r\nPen width=8\r\nMine=1\r\n", bigEndian))
            << bigEndian;
    }
}

TEST(IniFile, TakesALoneCarriageReturnForALineEnd) {
    IniFile file = IniFile::Parse("[Settings]\rPen width=7\rGrid size=9\n\r\nType=2");
    EXPECT_EQ(file.Read("Settings", "Pen width"), "7");
    EXPECT_EQ(file.Read("Settings", "Grid size"), "9");
    EXPECT_EQ(file.Read("Settings", "Type"), "2");
    EXPECT_EQ(file.Text(), "[Settings]\r\nPen width=7\r\nGrid size=9\r\n\r\nType=2\r\n");
}

TEST(IniFile, RefusesNamesAndValuesThatWouldBreakTheLayout) {
    IniFile file;
    EXPECT_THROW(file.Write("S", "Key", "1\r\n[Evil]"), std::invalid_argument);
    EXPECT_THROW(file.Write("S", "a=b", "1"), std::invalid_argument);
    EXPECT_THROW(file.Write("S", " ", "1"), std::invalid_argument);
    EXPECT_THROW(file.Write("S]", "Key", "1"), std::invalid_argument);
    EXPECT_EQ(file.Text(), "");
}

TEST(IniFile, AMissingFileOrFolderReadsAsEmpty) {
    test::TempFolder folder;
    EXPECT_EQ(IniFile::Load(folder / "none.ini").Text(), "");
    EXPECT_EQ(IniFile::Load(folder / "no-folder" / "none.ini").Text(), "");
}

TEST(IniFile, AFileThatCannotBeReadIsAnErrorNamingIt) {
    test::TempFolder folder;
    std::filesystem::create_directory(folder / "Brastelin.ini");
    try {
        IniFile::Load(folder / "Brastelin.ini");
        FAIL() << "a folder was read as a settings file";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find((folder / "Brastelin.ini").string()),
                  std::string::npos);
    }
}

} // namespace
} // namespace brastelin
