#include "engine/bitmap32.h"
#include "export/parts_csv.h"
#include "export/parts_list.h"
#include "export_paintings.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace brastelin {
namespace {

// Two baseplates of 32 x 32 studs side by side: white, with a red 8 x 8 square on the first
// and a blue 1 x 9 strip on the second.
Bitmap32 TwoPlates() {
    Bitmap32 bitmap;
    bitmap.Resize(64, 32);
    bitmap.Clear(DefaultPalette[ColourWhite]);
    bitmap.FillRect(Rect{0, 0, 8, 8}, DefaultPalette[ColourRed]);
    bitmap.FillRect(Rect{40, 3, 49, 4}, DefaultPalette[ColourBlue]);
    return bitmap;
}

TEST(PartsCsvOf, ListsStudsPerBaseplateAndPlatesPerSize) {
    const Bitmap32 bitmap = TwoPlates();
    const PartsList parts = MakePartsList(bitmap, DefaultPalette, LayoutOf(ThirtyTwoStuds, 64, 32));
    const std::string csv = PartsCsvOf(parts);
    const std::string studs =
        "Baseplate,Row,Column,Red (#FF0000),Blue (#0000FF),White (#FFFFFF),Total\r\n"
        "1,1,1,64,0,960,1024\r\n"
        "2,1,2,0,9,1015,1024\r\n"
        "Total,,,64,9,1975,2048\r\n"
        "\r\n"
        "Plate,Red (#FF0000),Blue (#0000FF),White (#FFFFFF),Total\r\n";
    EXPECT_EQ(csv.substr(0, studs.size()), studs);
    EXPECT_NE(csv.find("\r\n8 x 8,1,0,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\n1 x 8,0,1,"), std::string::npos) << csv;
    // The plate table ends the file with its totals.
    const std::string totals = "\r\nTotal,1,2,";
    ASSERT_NE(csv.rfind(totals), std::string::npos) << csv;
    EXPECT_TRUE(csv.ends_with("," + std::to_string(parts.PlateTotal) + "\r\n")) << csv;
    EXPECT_EQ(csv.find("\r\n", csv.rfind(totals) + 2), csv.size() - 2) << csv;
}

TEST(PartsCsvOf, ListsOnlyPegsOnPegBaseplates) {
    Bitmap32 bitmap;
    bitmap.Resize(30, 30);
    bitmap.Clear(DefaultPalette[ColourYellow]);
    const std::string csv =
        PartsCsvOf(MakePartsList(bitmap, DefaultPalette, LayoutOf(ThirtyPegs, 30, 30)));
    EXPECT_EQ(csv, "Baseplate,Row,Column,Yellow (#FFFF00),Total\r\n"
                   "1,1,1,900,900\r\n"
                   "Total,,,900,900\r\n");
}

TEST(WritePartsCsvFile, ReplacesTheFileWhole) {
    test::TempFolder folder;
    const auto file = folder / "parts.csv";
    test::WriteBytes(file, "old contents that are longer than the new ones, much longer......");
    const Bitmap32 bitmap = TwoPlates();
    const PartsList parts = MakePartsList(bitmap, DefaultPalette, LayoutOf(ThirtyTwoStuds, 64, 32));
    WritePartsCsvFile(file, parts);
    EXPECT_EQ(test::ReadBytes(file), PartsCsvOf(parts));
    EXPECT_EQ(test::FileCount(folder.Path()), 1u);
}

} // namespace
} // namespace brastelin
