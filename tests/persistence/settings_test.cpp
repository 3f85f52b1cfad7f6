#include "named_pipe.h"
#include "persistence/errors.h"
#include "persistence/ini_file.h"
#include "persistence/settings_file.h"
#include "tests/support/fresh_settings.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

namespace brastelin {
namespace {

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Values compare by what the file stores of them.
std::string Stored(const SettingsValues& values) {
    IniFile file;
    WriteSettingsValues(file, "Settings", values);
    return file.Text();
}

SettingsValues ReadOne(const std::string& key, const std::string& value) {
    IniFile file;
    file.Write("Settings", key, value);
    return ReadSettingsValues(file, "Settings").Values;
}

TEST(SettingsValues, AMissingFileGivesTheFallbacks) {
    const SettingsLoad load = ReadSettingsValues(IniFile{}, "Settings");
    const SettingsValues& v = load.Values;
    EXPECT_TRUE(load.Error.empty());
    EXPECT_EQ(v.Skin, 0);
    EXPECT_EQ(v.PaintType, 1);
    EXPECT_EQ(v.Paint.GridSize, 20);
    EXPECT_EQ(v.Paint.WidthBar, 4);
    EXPECT_EQ(v.Paint.IterBar, 5);
    EXPECT_EQ(v.Paint.MinBar, 10);
    EXPECT_EQ(v.Paint.RatioBar, 30);
    EXPECT_EQ(v.Paint.MaxCellBar, 40);
    EXPECT_EQ(v.Paint.WhiteSpin, 60);
    EXPECT_EQ(v.Paint.HorSpin, 1200);
    EXPECT_EQ(v.Paint.VerSpin, 800);
    EXPECT_EQ(v.Paint.PlateBox, 0);
    EXPECT_EQ(v.Paint.HorSize, 1);
    EXPECT_TRUE(v.Paint.CBAuto && v.Paint.CBRandom && v.Paint.CBEdge && v.Paint.CBDefaults);
    EXPECT_FALSE(v.Paint.CBAutoStart || v.Paint.CBSaveExit || v.Paint.CBMerge);
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(v.Colours[n], Hex2Color("FF00FF"));
    }
    // The parameters the other tests and the benchmarks paint with.
    EXPECT_EQ(v.Paint, test::FreshSettings());
}

TEST(SettingsValues, ClampsAndParsesEachKeyAsItsControlWould) {
    EXPECT_EQ(ReadOne("Grid size", "100").Paint.GridSize, 32);
    EXPECT_EQ(ReadOne("Grid size", "$10").Paint.GridSize, 16);
    EXPECT_EQ(ReadOne("Grid size", "0x0A").Paint.GridSize, 10);
    EXPECT_EQ(ReadOne("Grid size", "12.5").Paint.GridSize, 20);
    EXPECT_EQ(ReadOne("Pen width", "0").Paint.WidthBar, 1);
    EXPECT_EQ(ReadOne("Width", "10").Paint.HorSpin, 48);
    EXPECT_EQ(ReadOne("Height", "99999").Paint.VerSpin, 4800);
    EXPECT_EQ(ReadOne("Reds", "-3").Paint.RedSpin, 0);
    EXPECT_EQ(ReadOne("Type", "2").PaintType, 2);
    EXPECT_EQ(ReadOne("Type", "7").PaintType, 2);
    EXPECT_EQ(ReadOne("Type", "257").PaintType, 1); // a byte: the low eight bits
    EXPECT_EQ(ReadOne("Type", "abc").PaintType, 1);
    EXPECT_FALSE(ReadOne("Autostart", "yes").Paint.CBAutoStart);
    EXPECT_TRUE(ReadOne("Autostart", "5").Paint.CBAutoStart);
    EXPECT_FALSE(ReadOne("Remove edge", "0").Paint.CBEdge);
    EXPECT_EQ(ReadOne("Baseplate", "9").Paint.PlateBox, 0);
    EXPECT_EQ(ReadOne("Baseplate", "-1").Paint.PlateBox, 0);
    EXPECT_EQ(ReadOne("Baseplate", "7").Paint.PlateBox, 7);
    EXPECT_EQ(ReadOne("Skin", "12").Skin, 12); // the skin list decides
    EXPECT_EQ(ReadOne("Colour 3", "00ff00").Colours[3], 0x00FF00u);
}

TEST(SettingsValues, ABadColourKeepsWhatWasReadAndReportsTheKey) {
    IniFile file = IniFile::Parse("[Settings]\r\nPen width=9\r\nColour 1=0000FF\r\n"
                                  "Colour 3=0F\r\nColour 4=FFFFFF\r\n");
    const SettingsLoad load = ReadSettingsValues(file, "Settings");
    EXPECT_EQ(load.Values.Paint.WidthBar, 9);
    EXPECT_EQ(load.Values.Colours[1], 0xFF0000u);
    EXPECT_EQ(load.Values.Colours[3], Hex2Color("FF00FF"));
    EXPECT_EQ(load.Values.Colours[4], Hex2Color("FF00FF"));
    EXPECT_NE(load.Error.find("Colour 3"), std::string::npos) << load.Error;
    EXPECT_NE(load.Error.find("0F"), std::string::npos) << load.Error;
}

TEST(SettingsValues, AMissingDefaultsSectionGivesTheFallbacksWhateverSettingsHolds) {
    IniFile file;
    SettingsValues chosen = InitialSettingsValues();
    chosen.Paint.WidthBar = 33;
    WriteSettingsValues(file, "Settings", chosen);
    EXPECT_EQ(Stored(ReadSettingsValues(file, "Defaults").Values),
              Stored(FallbackSettingsValues()));
}

TEST(SettingsValues, AFileWrittenFromScratchHasOneSectionWith32KeysInOrder) {
    IniFile file;
    WriteSettingsValues(file, "Settings", FallbackSettingsValues());
    EXPECT_EQ(file.Text(), "[Settings]\r\n"
                           "Skin=0\r\nType=1\r\nGrid size=20\r\nMinimum size=10\r\n"
                           "Pen width=4\r\nIterations=5\r\nRatio size=30\r\nCell size=40\r\n"
                           "Reds=10\r\nBlues=10\r\nYellow=10\r\nWhites=60\r\nBlack=10\r\n"
                           "Width=1200\r\nHeight=800\r\nBaseplate=0\r\nHor plates=1\r\n"
                           "Ver plates=1\r\nAutostart=0\r\nAutorefresh=1\r\nAutomerge=0\r\n"
                           "Autosave=0\r\nRandomise=1\r\nRemove edge=1\r\nStart defaults=1\r\n"
                           "Keep layout=0\r\n"
                           "Colour 1=FF00FF\r\nColour 2=FF00FF\r\nColour 3=FF00FF\r\n"
                           "Colour 4=FF00FF\r\nColour 5=FF00FF\r\nColour 6=FF00FF\r\n");
    EXPECT_EQ(SettingsKeys().size(), 32u);
}

TEST(SettingsValues, RandomValuesSurviveAWriteAndARead) {
    std::mt19937 random(7);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int round = 0; round < 200; ++round) {
        SettingsValues values;
        values.Skin = pick(0, 8);
        values.PaintType = static_cast<uint8_t>(pick(1, 2));
        PaintSettings& p = values.Paint;
        p.GridSize = pick(2, 32);
        p.MinBar = pick(1, 80);
        p.WidthBar = pick(1, 40);
        p.IterBar = pick(1, 7);
        p.RatioBar = pick(25, 40);
        p.MaxCellBar = pick(20, 80);
        for (double* spin : {&p.RedSpin, &p.BlueSpin, &p.YellowSpin, &p.WhiteSpin, &p.BlackSpin}) {
            *spin = pick(0, 100);
        }
        p.HorSpin = pick(48, 4800);
        p.VerSpin = pick(48, 4800);
        p.PlateBox = pick(0, 7);
        p.HorSize = pick(1, 24);
        p.VerSize = pick(1, 24);
        for (bool* flag : {&p.CBAuto, &p.CBMerge, &p.CBAutoStart, &p.CBSaveExit, &p.CBRandom,
                           &p.CBDefaults, &p.CBEdge, &p.CBKeepLayout}) {
            *flag = pick(0, 1) == 1;
        }
        for (int n = 1; n <= 6; ++n) {
            values.Colours[n] = static_cast<WindowsColour>(pick(0, 0xFFFFFF));
        }
        const std::string text = Stored(values);
        const SettingsLoad load = ReadSettingsValues(IniFile::Parse(text), "Settings");
        EXPECT_TRUE(load.Error.empty());
        ASSERT_EQ(Stored(load.Values), text);
    }
}

TEST(SettingsValues, ReadsAHandEditedFile) {
    const std::filesystem::path file =
        std::filesystem::path(BRASTELIN_TEST_DATA) / "settings_hand_edited.ini";
    const SettingsLoad load = LoadSettingsFile(file, "Settings");
    EXPECT_TRUE(load.Error.empty()) << load.Error;
    EXPECT_EQ(load.Values.Paint.WidthBar, 7);
    EXPECT_EQ(load.Values.Paint.GridSize, 12);
    EXPECT_EQ(load.Values.PaintType, 2);
    EXPECT_EQ(load.Values.Colours[1], 0xFF0000u);
    EXPECT_FALSE(load.Values.Paint.CBAutoStart); // "yes" is not a number
    EXPECT_FALSE(load.Values.Paint.CBEdge);
    EXPECT_EQ(LoadSettingsFile(file, "Defaults").Values.Paint.WidthBar, 2);
}

class SettingsFile : public ::testing::Test {
protected:
    test::TempFolder folder;
    std::filesystem::path file = folder / "Settings" / "Brastelin.ini";
};

TEST_F(SettingsFile, AFreshInstallGetsTheTrueColoursInBothSectionsAndKeepsItsOwnSettings) {
    ASSERT_TRUE(CreateInitialSettingsFile(file));
    for (std::string_view section : {SettingsSectionName, DefaultsSectionName}) {
        const SettingsLoad load = LoadSettingsFile(file, section);
        EXPECT_TRUE(load.Error.empty());
        SettingsValues expected = InitialSettingsValues();
        // Only the defaults start with the defaults; the settings come back as they were left.
        expected.Paint.CBDefaults = section == DefaultsSectionName;
        EXPECT_EQ(Stored(load.Values), Stored(expected)) << section;
        EXPECT_EQ(load.Values.Colours[1], 255u); // red, not magenta
    }
    const std::string before = test::ReadBytes(file);
    EXPECT_FALSE(CreateInitialSettingsFile(file));
    EXPECT_EQ(test::ReadBytes(file), before);
}

TEST_F(SettingsFile, ASaveCreatesTheFolderAndKeepsForeignContent) {
    std::filesystem::create_directories(file.parent_path());
    test::WriteBytes(file, "[Settings]\r\nMine=1\r\nPen width=3\r\n[Defaults]\r\nPen width=2\r\n");
    SettingsValues values = InitialSettingsValues();
    values.Paint.WidthBar = 17;
    SaveSettingsFile(file, values);
    const IniFile saved = IniFile::Load(file);
    EXPECT_EQ(saved.Read("Settings", "Mine"), "1");
    EXPECT_EQ(saved.Read("Settings", "Pen width"), "17");
    EXPECT_EQ(saved.Read("Defaults", "Pen width"), "2");

    const std::filesystem::path fresh = folder / "a" / "b" / "Brastelin.ini";
    SaveSettingsFile(fresh, values);
    EXPECT_EQ(Stored(LoadSettingsFile(fresh, "Settings").Values), Stored(values));
}

TEST_F(SettingsFile, AFailedSaveLeavesThePreviousFile) {
    std::filesystem::create_directories(file.parent_path());
    test::WriteBytes(file, "[Settings]\r\nPen width=3\r\n");
    ::chmod(file.c_str(), 0444);
    EXPECT_THROW(SaveSettingsFile(file, InitialSettingsValues()), FileError);
    EXPECT_EQ(test::ReadBytes(file), "[Settings]\r\nPen width=3\r\n");
    EXPECT_EQ(test::FileCount(file.parent_path()), 1u);

    test::WriteBytes(folder / "plain", "");
    EXPECT_THROW(SaveSettingsFile(folder / "plain" / "Brastelin.ini", InitialSettingsValues()),
                 FileError);
}

// What some editors save: UTF-16 with a byte order mark, lone CRs for line ends.
TEST_F(SettingsFile, ReadsUtf16AndLoneCarriageReturns) {
    std::filesystem::create_directories(file.parent_path());
    const std::string text = "[Settings]\rPen width=7\rColour 1=0000FF\r";
    std::string utf16 = "\xFF\xFE";
    for (char c : text) {
        utf16 += std::string{c, '\0'};
    }
    for (const std::string& bytes : {text, utf16}) {
        test::WriteBytes(file, bytes);
        const SettingsLoad load = LoadSettingsFile(file, "Settings");
        EXPECT_TRUE(load.Error.empty()) << load.Error;
        EXPECT_EQ(load.Values.Paint.WidthBar, 7);
        EXPECT_EQ(load.Values.Colours[1], 0xFF0000u);
    }
}

// The fallbacks would paint every area magenta; a fresh install's values do better, and the
// message says what is wrong with which file.
TEST_F(SettingsFile, AFileThatCannotBeUsedGivesTheInitialValuesAndSaysWhy) {
    const std::string mark = "\xEF\xBB\xBF";
    const struct {
        const char* what;
        std::string bytes;
        const char* problem;
    } cases[] = {
        {"no section", "Pen width=3\r\nGrid size=5\r\n", "neither a [Settings] nor a [Defaults]"},
        {"another section", "[Layout]\r\nLeft=3\r\n", "neither a [Settings] nor a [Defaults]"},
        {"binary",
         std::string("\x7F"
                     "ELF\x02\x01\0\0\xFF\x10[\x00",
                     12),
         "neither"},
        {"two byte order marks", mark + mark + "[Settings]\r\nPen width=3\r\n", "neither"},
        {"a folder", "", "it is not a file"},
        {"a named pipe", "", "it is not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder place;
        const std::filesystem::path settings = place / "Brastelin.ini";
        if (std::string_view(c.what) == "a folder") {
            std::filesystem::create_directory(settings);
        } else if (std::string_view(c.what) == "a named pipe") {
            test::MakeNamedPipe(settings);
        } else {
            test::WriteBytes(settings, c.bytes);
        }
        for (std::string_view section : {SettingsSectionName, DefaultsSectionName}) {
            SettingsLoad load;
            test::FileErrorWithoutWaiting(settings,
                                          [&] { load = LoadSettingsFile(settings, section); });
            EXPECT_EQ(Stored(load.Values), Stored(InitialSettingsValues()));
            EXPECT_NE(load.Error.find("\"" + settings.string() + "\""), std::string::npos)
                << load.Error;
            EXPECT_NE(load.Error.find(c.problem), std::string::npos) << load.Error;
            EXPECT_NE(load.Error.find("initial settings are used"), std::string::npos)
                << load.Error;
        }
    }
}

TEST_F(SettingsFile, AFileOfBlankLinesGivesTheFallbacksAsAMissingOneDoes) {
    std::filesystem::create_directories(file.parent_path());
    for (const std::string& bytes : {std::string(), std::string("\r\n  \r\n\t\n")}) {
        test::WriteBytes(file, bytes);
        const SettingsLoad load = LoadSettingsFile(file, "Settings");
        EXPECT_TRUE(load.Error.empty()) << load.Error;
        EXPECT_EQ(Stored(load.Values), Stored(FallbackSettingsValues()));
    }
}

// Unticked at exit, only "Autosave" goes to the file, and only when the file holds it on.
TEST_F(SettingsFile, SavingAutosaveOffChangesThatOneKeyAndNothingElse) {
    std::filesystem::create_directories(file.parent_path());
    const std::string head = "; mine\r\n[settings]\r\nGrid size=7\r\n";
    const std::string tail = "Pen width=3\r\n[Defaults]\r\nAutosave=1\r\n";
    const struct {
        std::string before;
        std::string after;
    } cases[] = {
        {head + "AUTOSAVE = 1\r\n" + tail, head + "Autosave=0\r\n" + tail},
        {head + "Autosave=$10\n" + tail, head + "Autosave=0\r\n" + tail},
        {head + "Autosave=0\n" + tail, head + "Autosave=0\n" + tail}, // already off
        {head + tail, head + tail},                                   // off when missing
        {"[Defaults]\nAutosave=1\n", "[Defaults]\nAutosave=1\n"},     // no [Settings]
    };
    for (const auto& c : cases) {
        test::WriteBytes(file, c.before);
        SaveAutosaveOff(file);
        EXPECT_EQ(test::ReadBytes(file), c.after);
        EXPECT_EQ(test::FileCount(file.parent_path()), 1u);
    }
    std::filesystem::remove(file);
    SaveAutosaveOff(file);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(SettingsFile, TheUpdatePageComesFromSettingsAloneAndOutlivesASave) {
    EXPECT_EQ(ReadUpdatePageSetting(file), ""); // no file
    std::filesystem::create_directories(file.parent_path());
    test::WriteBytes(file, "[Defaults]\r\nUpdate page=https://d.example/u.htm\r\n");
    EXPECT_EQ(ReadUpdatePageSetting(file), "");
    test::WriteBytes(file, "[Settings]\r\nUpdate page = https://s.example/u.htm \r\n");
    SaveSettingsFile(file, InitialSettingsValues());
    EXPECT_EQ(ReadUpdatePageSetting(file), "https://s.example/u.htm");
}

// The language is written the moment it is chosen, beside whatever the file holds, and read from
// [Settings] alone.
TEST_F(SettingsFile, TheLanguageIsSavedAtOnceBesideTheOtherKeys) {
    EXPECT_EQ(ReadLanguageSetting(file), ""); // no file: the system's languages
    SaveLanguageSetting(file, "de");
    EXPECT_EQ(test::ReadBytes(file), "[Settings]\r\nLanguage=de\r\n");

    test::WriteBytes(file,
                     "[Settings]\r\nPen width=9\r\nlanguage=fr\r\n[Defaults]\r\nLanguage=ja\r\n");
    EXPECT_EQ(ReadLanguageSetting(file), "fr");
    SaveLanguageSetting(file, "");
    EXPECT_EQ(test::ReadBytes(file),
              "[Settings]\r\nPen width=9\r\nLanguage=\r\n[Defaults]\r\nLanguage=ja\r\n");
    EXPECT_EQ(ReadLanguageSetting(file), "");
    // A save at exit keeps the choice.
    SaveLanguageSetting(file, "es");
    SaveSettingsFile(file, InitialSettingsValues());
    EXPECT_EQ(ReadLanguageSetting(file), "es");
}

TEST_F(SettingsFile, ABadColourNamesTheFile) {
    std::filesystem::create_directories(file.parent_path());
    test::WriteBytes(file, "[Defaults]\r\nColour 2=xyz\r\nPen width=9\r\n");
    const SettingsLoad load = LoadSettingsFile(file, "Defaults");
    EXPECT_EQ(load.Values.Paint.WidthBar, 9);
    EXPECT_NE(load.Error.find(file.string()), std::string::npos) << load.Error;
    EXPECT_NE(load.Error.find("Colour 2"), std::string::npos) << load.Error;
}

// Keys lost to a typing error take their fallbacks, as always, but no longer in silence.
TEST_F(SettingsFile, KeysThatTookTheirFallbacksAreNamedWithTheFile) {
    std::filesystem::create_directories(file.parent_path());
    const std::string complete = Stored(InitialSettingsValues());
    struct Case {
        const char* what;
        std::string text;
        std::string_view section;
        std::string notice; // empty: none
    } cases[] = {
        {"a complete section", complete, SettingsSectionName, ""},
        {"a stray bracket ends the section", Replaced(complete, "Pen width=", "[Pen width="),
         SettingsSectionName,
         "[Settings] gives no usable value for Pen width, Iterations, Ratio size"},
        {"a misspelt colour key", Replaced(complete, "Colour 3=", "Colur 3="), SettingsSectionName,
         "[Settings] gives no usable value for Colour 3; fallback values"},
        {"a text that is not a number", Replaced(complete, "Type=1", "Type=one"),
         SettingsSectionName, "no usable value for Type;"},
        {"no such section", complete, DefaultsSectionName,
         "it has no [Defaults] section; every key takes its fallback value"},
        {"blank lines only", "\r\n  \r\n", SettingsSectionName, ""},
        // Files written before the key existed lack it, and so does every [Defaults] by hand.
        {"a file older than Keep layout", Replaced(complete, "Keep layout=0\r\n", ""),
         SettingsSectionName, ""},
        {"a Keep layout that is not a number",
         Replaced(complete, "Keep layout=0", "Keep layout=on"), SettingsSectionName,
         "no usable value for Keep layout;"},
        // What the program remembers of its use, saved into a file of blank lines.
        {"no settings but the window's place", "[Window]\r\nMain window=1,2,300,200\r\n",
         SettingsSectionName, ""},
    };
    for (const Case& c : cases) {
        test::WriteBytes(file, c.text);
        const SettingsLoad load = LoadSettingsFile(file, c.section);
        EXPECT_EQ(load.Error, "") << c.what;
        if (c.notice.empty()) {
            EXPECT_EQ(load.Notice, "") << c.what;
            continue;
        }
        EXPECT_NE(load.Notice.find("\"" + file.string() + "\""), std::string::npos) << c.what;
        EXPECT_NE(load.Notice.find(c.notice), std::string::npos) << c.what << ": " << load.Notice;
    }
    std::filesystem::remove(file);
    EXPECT_EQ(LoadSettingsFile(file, SettingsSectionName).Notice, "");
}

// Line ends of two bytes could double a file that was read; a save must not make it unreadable.
TEST_F(SettingsFile, ASaveNeverWritesAFileTooLargeToReadBack) {
    std::filesystem::create_directories(file.parent_path());
    const std::string text = "[Settings]\n" + std::string(530000, '\n');
    ASSERT_LE(text.size(), IniFile::MaxFileBytes);
    ASSERT_GT(2 * text.size(), IniFile::MaxFileBytes);
    test::WriteBytes(file, text);
    EXPECT_TRUE(LoadSettingsFile(file, SettingsSectionName).Error.empty());
    try {
        SaveSettingsFile(file, InitialSettingsValues());
        ADD_FAILURE() << "saved a file of more than " << IniFile::MaxFileBytes << " bytes";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("bytes a settings file can have"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_TRUE(test::ReadBytes(file) == text) << "the file was changed";
    EXPECT_EQ(test::FileCount(file.parent_path()), 1u);
}

} // namespace
} // namespace brastelin
