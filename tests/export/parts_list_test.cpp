#include "engine/baseplate_table.h"
#include "engine/bitmap32.h"
#include "export/parts_list.h"
#include "export/plate_lower_bound.h"
#include "export_paintings.h"

#include <gtest/gtest.h>
#include <map>

namespace brastelin {
namespace {

using test::PaintingCase;

// A painting on stud baseplates: the counts agree with the pixels, and the plates of every
// baseplate cover each of its studs exactly once, in the stud's colour.
class PartsOfPainting : public ::testing::TestWithParam<PaintingCase> {};

TEST_P(PartsOfPainting, CountsEveryStudAndCoversEachBaseplateExactly) {
    auto painting = test::MakeExportPainting(GetParam());
    ASSERT_NE(painting, nullptr);
    const Bitmap32& bitmap = painting->PaintBitmap;
    const PlateLayout layout = LayoutOf(ThirtyTwoStuds, bitmap.Width(), bitmap.Height());
    const PartsList parts = MakePartsList(bitmap, painting->Palette, layout);

    std::map<Colour32, int64_t> pixels;
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        for (int32_t x = 0; x < bitmap.Width(); ++x) {
            ++pixels[bitmap.Pixel(x, y) | 0xFF000000u];
        }
    }
    ASSERT_EQ(parts.Colours.size(), pixels.size());
    int64_t studs = 0;
    for (const ColourParts& colour : parts.Colours) {
        EXPECT_EQ(colour.Studs, pixels[colour.Colour]) << HexOf(colour.Colour);
        int64_t perPlate = 0;
        for (const int64_t n : colour.StudsPerPlate) {
            perPlate += n;
        }
        EXPECT_EQ(perPlate, colour.Studs);
        studs += colour.Studs;
    }
    EXPECT_EQ(studs, int64_t{bitmap.Width()} * bitmap.Height());

    int64_t plates = 0;
    for (int32_t index = 0; index < layout.PlateCount(); ++index) {
        const Rect baseplate = layout.PlateRect(index);
        const PlateCover cover = CoverBaseplate(bitmap, baseplate);
        std::vector<int> covered(static_cast<size_t>(baseplate.Width() * baseplate.Height()), 0);
        for (size_t k = 0; k < cover.Plates.size(); ++k) {
            const Rect& b = cover.Plates[k].Bounds;
            ASSERT_GE(cover.Plates[k].Size, 0);
            ASSERT_EQ(cover.Plates[k].Size, CatalogueIndex(b.Width(), b.Height()));
            ASSERT_TRUE(b.Left >= baseplate.Left && b.Top >= baseplate.Top &&
                        b.Right <= baseplate.Right && b.Bottom <= baseplate.Bottom)
                << "a plate crosses the edge of baseplate " << index;
            for (int32_t y = b.Top; y < b.Bottom; ++y) {
                for (int32_t x = b.Left; x < b.Right; ++x) {
                    ASSERT_EQ(bitmap.Pixel(x, y) | 0xFF000000u, cover.Colours[k]) << x << ", " << y;
                    ++covered[static_cast<size_t>((y - baseplate.Top) * baseplate.Width() +
                                                  (x - baseplate.Left))];
                }
            }
        }
        for (const int n : covered) {
            ASSERT_EQ(n, 1) << "baseplate " << index;
        }
        EXPECT_GE(static_cast<int64_t>(cover.Plates.size()),
                  BaseplateLowerBound(bitmap, baseplate));
        plates += static_cast<int64_t>(cover.Plates.size());
    }
    EXPECT_EQ(plates, parts.PlateTotal);
    int64_t bySize = 0;
    for (const ColourParts& colour : parts.Colours) {
        for (const int64_t n : colour.Plates) {
            bySize += n;
        }
    }
    EXPECT_EQ(bySize, parts.PlateTotal);
    EXPECT_GE(parts.PlateTotal, PlateLowerBound(bitmap, layout));
}

INSTANTIATE_TEST_SUITE_P(
    Paintings, PartsOfPainting,
    ::testing::Values(PaintingCase{1, 4, false, 21}, PaintingCase{1, 1, true, 22},
                      PaintingCase{2, 5, false, 23}, PaintingCase{2, 1, true, 24},
                      // Not a whole number of plates: the last column and row are cut short.
                      PaintingCase{1, 3, false, 25, 100, 70}));

// A picture drawn by hand on one baseplate of 32 x 32 studs.
struct HandPicture : ::testing::Test {
    HandPicture() {
        bitmap.Resize(32, 32);
        bitmap.Clear(DefaultPalette[ColourWhite]);
    }
    PlateCover Cover() const { return CoverBaseplate(bitmap, Rect{0, 0, 32, 32}); }
    std::vector<PlacedPlate> PlatesOf(Colour32 colour) const {
        const PlateCover cover = Cover();
        std::vector<PlacedPlate> found;
        for (size_t k = 0; k < cover.Plates.size(); ++k) {
            if (cover.Colours[k] == colour) {
                found.push_back(cover.Plates[k]);
            }
        }
        return found;
    }
    Bitmap32 bitmap;
};

TEST_F(HandPicture, ASquareOfTwoByTwoIsOnePlate) {
    bitmap.FillRect(Rect{5, 5, 7, 7}, DefaultPalette[ColourRed]);
    const auto red = PlatesOf(DefaultPalette[ColourRed]);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0].Bounds, (Rect{5, 5, 7, 7}));
    EXPECT_EQ(PlateCatalogue[static_cast<size_t>(red[0].Size)], (PlateSize{2, 2}));
}

TEST_F(HandPicture, AStripOfOneByNineIsTwoPlates) {
    bitmap.FillRect(Rect{3, 10, 12, 11}, DefaultPalette[ColourBlue]);
    EXPECT_EQ(PlatesOf(DefaultPalette[ColourBlue]).size(), 2u);
}

TEST(MakePartsList, NamesTheColoursByTheirPaletteRole) {
    Bitmap32 bitmap;
    bitmap.Resize(4, 1);
    PaletteColours palette = DefaultPalette;
    palette[ColourLine] = 0xFF404040;
    bitmap.SetPixel(0, 0, palette[ColourLine]);
    bitmap.SetPixel(1, 0, 0xFF123456);
    bitmap.SetPixel(2, 0, palette[ColourYellow]);
    bitmap.SetPixel(3, 0, palette[ColourRed] & 0x00FFFFFF); // a fourth byte of 0
    const PartsList parts = MakePartsList(bitmap, palette, LayoutOf(ThirtyTwoStuds, 4, 1));
    ASSERT_EQ(parts.Colours.size(), 4u);
    EXPECT_EQ(parts.Colours[0].Name, "Red");
    EXPECT_EQ(parts.Colours[1].Name, "Yellow");
    EXPECT_EQ(parts.Colours[2].Name, "Line colour");
    EXPECT_EQ(parts.Colours[3].Name, "");
    EXPECT_EQ(HexOf(parts.Colours[3].Colour), "#123456");
}

TEST(LayoutOf, CountsPlatesAcrossAndDownAndCutsTheLastShort) {
    const PlateLayout layout = LayoutOf(FortyEightStuds, 100, 48);
    EXPECT_EQ(layout.Across, 3);
    EXPECT_EQ(layout.Down, 1);
    EXPECT_TRUE(layout.Studs);
    EXPECT_EQ(layout.PlateRect(2), (Rect{96, 0, 100, 48}));

    const PlateLayout pegs = LayoutOf(FiftyPegs, 100, 150);
    EXPECT_FALSE(pegs.Studs);
    EXPECT_EQ(pegs.PlateCount(), 6);
    EXPECT_EQ(pegs.PlateRect(3), (Rect{50, 50, 100, 100}));

    const PlateLayout none = LayoutOf(NoBaseplate, 120, 80);
    EXPECT_FALSE(none.HasBaseplates);
    EXPECT_EQ(none.PlateCount(), 1);
    EXPECT_EQ(none.PlateRect(0), (Rect{0, 0, 120, 80}));
}

TEST(MakePartsList, ListsNoPlatesOnPegBaseplates) {
    auto painting = test::MakeExportPainting(PaintingCase{1, 4, false, 2, 100, 100});
    ASSERT_NE(painting, nullptr);
    const PartsList parts =
        MakePartsList(painting->PaintBitmap, painting->Palette, LayoutOf(FiftyPegs, 100, 100));
    EXPECT_EQ(parts.PlateTotal, 0);
    EXPECT_TRUE(parts.Covers.empty());
    EXPECT_EQ(parts.Colours.front().StudsPerPlate.size(), 4u);
}

} // namespace
} // namespace brastelin
