#include "export/brick_colour_map.h"
#include "export/brick_colours.h"
#include "export/cielab.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace brastelin {
namespace {

TEST(LabOf, GivesTheReferenceValuesOfWhiteBlackAndRed) {
    struct Case {
        Colour32 colour;
        Lab lab;
    };
    for (const Case& c : {Case{0xFFFFFFFF, {100, 0, 0}}, Case{0xFF000000, {0, 0, 0}},
                          Case{0xFFFF0000, {53.2408, 80.0925, 67.2032}},
                          Case{0x000000FF, {32.2970, 79.1875, -107.8602}}}) {
        const Lab lab = LabOf(c.colour);
        EXPECT_NEAR(lab.L, c.lab.L, 0.01) << std::hex << c.colour;
        EXPECT_NEAR(lab.A, c.lab.A, 0.01) << std::hex << c.colour;
        EXPECT_NEAR(lab.B, c.lab.B, 0.01) << std::hex << c.colour;
    }
}

// The table built into the program: the colours orders and models rely on, by both numbers.
TEST(BrickColours, HoldsTheStandardColoursByBothNumbers) {
    struct Case {
        const char* name;
        int32_t brickLink;
        int32_t lDraw;
    };
    for (const Case& c :
         {Case{"White", 1, 15}, Case{"Yellow", 3, 14}, Case{"Red", 5, 4}, Case{"Blue", 7, 1},
          Case{"Black", 11, 0}, Case{"Light Bluish Gray", BaseplateBrickLinkColour, 71}}) {
        const BrickColour* colour = FindBrickColour(c.brickLink);
        ASSERT_NE(colour, nullptr) << c.name;
        EXPECT_EQ(colour->Name, c.name);
        EXPECT_EQ(colour->LDraw, c.lDraw) << c.name;
    }
    EXPECT_EQ(FindBrickColour(12345), nullptr);
}

TEST(ParseBrickColours, ReadsEntriesAfterTheHeaderAndSkipsComments) {
    const auto table = ParseBrickColours("# a comment\r\n"
                                         "Name,BrickLink,LDraw,sRGB\r\n"
                                         "\r\n"
                                         "Sand Green,48,378,#A0BCAC\r\n"
                                         "Black,11,0,#05131D");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].Name, "Sand Green");
    EXPECT_EQ(table[0].BrickLink, 48);
    EXPECT_EQ(table[0].LDraw, 378);
    EXPECT_EQ(table[0].Colour, 0xFFA0BCACu);
    EXPECT_EQ(table[1].LDraw, 0);
}

TEST(ParseBrickColours, RefusesABadEntryNamingItsLine) {
    for (const char* entry : {"Red,5,4", "Red,5,4,#C91A09,extra", ",5,4,#C91A09", "Red,x,4,#C91A09",
                              "Red,5,-4,#C91A09", "Red,5,4,C91A09", "Red,5,4,#C91A0G",
                              "Red,5,4,#C91A0", "White,1,4,#C91A09", "Red,5,15,#C91A09"}) {
        try {
            ParseBrickColours(std::string("Name,BrickLink,LDraw,sRGB\nWhite,1,15,#FFFFFF\n") +
                              entry + "\n");
            ADD_FAILURE() << "took " << entry;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("line 3"), std::string::npos)
                << entry << ": " << error.what();
        }
    }
    EXPECT_THROW(ParseBrickColours("Name,BrickLink,LDraw,sRGB\n"), std::runtime_error);
}

TEST(NearestBrickColour, FindsEveryColourOfTheTableItself) {
    for (const BrickColour& colour : BrickColours()) {
        EXPECT_EQ(NearestBrickColour(colour.Colour).BrickLink, colour.BrickLink) << colour.Name;
    }
}

TEST(NearestBrickColour, MapsTheSwatchesAsTheyLook) {
    struct Case {
        Colour32 colour;
        const char* name;
    };
    for (const Case& c :
         {Case{DefaultPalette[ColourRed], "Red"}, Case{DefaultPalette[ColourBlue], "Blue"},
          // Pure yellow is paler than the classic brick yellow.
          Case{DefaultPalette[ColourYellow], "Bright Light Yellow"},
          Case{DefaultPalette[ColourWhite], "White"}, Case{DefaultPalette[ColourBlack], "Black"},
          Case{0x00123456, "Dark Blue"}, // the fourth byte plays no part
          Case{0xFF808080, "Dark Bluish Gray"}}) {
        EXPECT_EQ(NearestBrickColour(c.colour).Name, c.name) << std::hex << c.colour;
    }
}

TEST(BrickColourMap, TakesTheChoiceOfAPaletteColourAndTheNearestElsewhere) {
    PaletteColours palette = DefaultPalette; // black areas and black lines
    BrickChoices choices{};
    choices[ColourYellow] = 3; // Yellow
    choices[ColourRed] = 9999; // not in the table: the nearest
    choices[ColourLine] = 63;  // the line colour is black too: the black entry comes first
    const BrickColourMap bricks(palette, choices);
    EXPECT_EQ(bricks.For(palette[ColourYellow]).Name, "Yellow");
    EXPECT_EQ(bricks.For(palette[ColourRed] & 0x00FFFFFF).Name, "Red");
    EXPECT_EQ(bricks.For(palette[ColourLine]).Name, "Black");
    EXPECT_EQ(bricks.For(0xFF0A3463).Name, "Dark Blue"); // not in the palette

    palette[ColourLine] = 0xFF404040;
    EXPECT_EQ(BrickColourMap(palette, choices).For(0xFF404040).Name, "Dark Blue");
}

} // namespace
} // namespace brastelin
