#include "persistence/brick_choices.h"
#include "persistence/errors.h"
#include "persistence/ini_file.h"
#include "persistence/settings_file.h"
#include "persistence/settings_values.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace brastelin {
namespace {

TEST(BrickChoices, KeepTheirKeysBesideTheSettingsAndReadBack) {
    IniFile file = IniFile::Parse("[Settings]\r\nColour 1=0000FF\r\nForeign=kept\r\n");
    BrickChoices choices{};
    choices[ColourRed] = 5;
    choices[ColourLine] = 85;
    WriteBrickChoices(file, "Settings", choices);
    WriteSettingsValues(file, "Settings", InitialSettingsValues());
    EXPECT_EQ(ReadBrickChoices(file, "Settings"), choices);
    EXPECT_EQ(file.Read("Settings", "Brick colour 1"), "5");
    EXPECT_EQ(file.Read("Settings", "Brick colour 2"), "0");
    EXPECT_EQ(file.Read("Settings", "Foreign"), "kept");
}

TEST(BrickChoices, LeaveAColourToTheNearestWhenTheTextIsNoChoice) {
    IniFile file;
    for (const auto& [key, text] : {std::pair{"Brick colour 1", "x"},
                                    {"Brick colour 2", "-7"},
                                    {"Brick colour 3", ""},
                                    {"Brick colour 4", "$B"},
                                    {"Brick colour 5", "11"}}) {
        file.Write("Defaults", key, text);
    }
    const BrickChoices choices = ReadBrickChoices(file, "Defaults");
    EXPECT_EQ(choices, (BrickChoices{0, 0, 0, 0, 11, 11, 0}));
}

TEST(BrickChoices, AreSavedIntoTheSettingsFileAtOnceKeepingTheRest) {
    test::TempFolder folder;
    const auto file = folder / "Settings" / "Brastelin.ini";
    EXPECT_EQ(LoadBrickChoices(file), BrickChoices{}); // no file yet
    BrickChoices choices{};
    choices[ColourYellow] = 3;
    SaveBrickChoices(file, choices);
    SaveSettingsFile(file, InitialSettingsValues());
    EXPECT_EQ(LoadBrickChoices(file), choices);
    EXPECT_EQ(LoadSettingsFile(file, "Settings").Values, InitialSettingsValues());

    test::WriteBytes(folder / "Blocked", "a file where a folder should be");
    EXPECT_EQ(LoadBrickChoices(folder / "Blocked" / "Brastelin.ini"), BrickChoices{});
    EXPECT_THROW(SaveBrickChoices(folder / "Blocked" / "Brastelin.ini", choices), FileError);
}

} // namespace
} // namespace brastelin
