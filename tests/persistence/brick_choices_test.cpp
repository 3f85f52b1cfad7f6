#include "persistence/brick_choices.h"
#include "persistence/ini_file.h"
#include "persistence/settings_values.h"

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

} // namespace
} // namespace brastelin
