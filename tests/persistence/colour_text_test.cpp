#include "persistence/colour_text.h"
#include "persistence/errors.h"

#include <gtest/gtest.h>

namespace brastelin {
namespace {

TEST(ColourText, WritesRedGreenBlueFromTheWindowsLayout) {
    EXPECT_EQ(Color2Hex(255), "FF0000");
    EXPECT_EQ(Color2Hex(16711680), "0000FF");
    EXPECT_EQ(Color2Hex(65535), "FFFF00");
    EXPECT_EQ(Color2Hex(0xAB123456), "563412"); // the top byte is ignored
}

TEST(ColourText, ReadsEitherCaseAndShortPieces) {
    EXPECT_EQ(Hex2Color("FF00FF"), 0xFF00FFu);
    EXPECT_EQ(Hex2Color("00ff00"), 0x00FF00u);
    EXPECT_EQ(Hex2Color("0000FF"), 16711680u);
    EXPECT_EQ(Hex2Color("12345678"), 0x563412u); // characters after the sixth are ignored
    EXPECT_EQ(Hex2Color("00000F"), 0x0F0000u);
    EXPECT_EQ(Hex2Color("FFFFF"), 0x0FFFFFu); // a one-digit blue piece
}

TEST(ColourText, RejectsEmptyOrNonHexadecimalPiecesSayingTheRuleItReadsBy) {
    for (const char* text : {"0F", "", "GG0000", "00 000", "-10000", "FF00F "}) {
        try {
            Hex2Color(text);
            ADD_FAILURE() << '"' << text << '"';
        } catch (const ColourTextError& error) {
            // The texts accepted above are five digits or more than six characters.
            EXPECT_NE(std::string(error.what()).find("five or six hexadecimal digits"),
                      std::string::npos)
                << error.what();
            EXPECT_NE(std::string(error.what()).find("after the sixth are ignored"),
                      std::string::npos)
                << error.what();
        }
    }
}

TEST(ColourText, RoundTripClearsTheTopByte) {
    for (WindowsColour colour : {0u, 0x123456u, 0xFFFFFFFFu, 0x80FF0080u}) {
        EXPECT_EQ(Hex2Color(Color2Hex(colour)), colour & 0xFFFFFF);
    }
}

TEST(ColourText, SwatchesAndPaletteSwapRedAndBlueAndSetAlpha) {
    EXPECT_EQ(PaletteColourOf(255), 0xFFFF0000u);
    EXPECT_EQ(WindowsColourOf(0xFF0000FF), 16711680u);
    EXPECT_EQ(PaletteOf(SwatchesOf(DefaultPalette)), DefaultPalette);
}

} // namespace
} // namespace brastelin
