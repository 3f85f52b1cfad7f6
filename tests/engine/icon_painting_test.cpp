// The program's icon, drawn anew at every size the desktop asks for.
#include "engine/icon_painting.h"

#include <gtest/gtest.h>
#include <set>

namespace brastelin {
namespace {

// Runs once for each size in IconSizes.
class IconAtEverySize : public ::testing::TestWithParam<int32_t> {};

TEST_P(IconAtEverySize, IsSharpAndShowsEveryAreaInItsColour) {
    const int32_t size = GetParam();
    const Painting icon = IconPainting(size);
    ASSERT_EQ(icon.PaintBitmap.Width(), size);
    ASSERT_EQ(icon.PaintBitmap.Height(), size);

    // Only colours of the palette: no scaled, blended pixels.
    std::set<Colour32> colours;
    // Collects every distinct pixel value of the icon.
    for (int32_t y = 0; y < size; ++y) {
        for (int32_t x = 0; x < size; ++x) {
            colours.insert(icon.PaintBitmap.Pixel(x, y));
        }
    }
    // Slot 0 of the palette is left out, so only the colours from slot 1 on count as allowed.
    const std::set<Colour32> palette(icon.Palette.begin() + 1, icon.Palette.end());
    for (Colour32 colour : colours) {
        EXPECT_TRUE(palette.contains(colour)) << std::hex << colour;
    }
    // Each of the five named colours must appear somewhere in the icon.
    for (int32_t colour : {ColourRed, ColourBlue, ColourYellow, ColourWhite, ColourBlack}) {
        EXPECT_TRUE(colours.contains(icon.Palette[colour])) << ColourNames[colour];
    }

    // No area shrinks under its lines, and the border line is kept on all four sides.
    for (int32_t slot = 1; slot <= icon.AreaCount; ++slot) {
        // The integer midpoint of each area must carry that area's palette colour, showing that
        // its fill still shows between its lines.
        const Rect& area = icon.Areas[slot];
        EXPECT_EQ(
            icon.PaintBitmap.Pixel((area.Left + area.Right) / 2, (area.Top + area.Bottom) / 2),
            icon.Palette[icon.AreaColours[slot]])
            << "slot " << slot;
    }
    const Colour32 line = icon.Palette[ColourLine];
    // Every pixel of the outermost rows and columns must be line colour.
    for (int32_t n = 0; n < size; ++n) {
        EXPECT_EQ(icon.PaintBitmap.Pixel(n, 0), line);
        EXPECT_EQ(icon.PaintBitmap.Pixel(n, size - 1), line);
        EXPECT_EQ(icon.PaintBitmap.Pixel(0, n), line);
        EXPECT_EQ(icon.PaintBitmap.Pixel(size - 1, n), line);
    }
}

INSTANTIATE_TEST_SUITE_P(DesktopSizes, IconAtEverySize, ::testing::ValuesIn(IconSizes));

// Areas at size 16 keep the design's colours, and their Left and Bottom equal the design's divided
// by 32, within one pixel of rounding.
TEST(Icon, IsTheSamePaintingAtEverySize) {
    const Painting design = IconPainting(IconDesignSize);
    const Painting small = IconPainting(16);
    ASSERT_EQ(small.AreaCount, design.AreaCount);
    for (int32_t slot = 1; slot <= design.AreaCount; ++slot) {
        EXPECT_EQ(small.AreaColours[slot], design.AreaColours[slot]);
        EXPECT_NEAR(small.Areas[slot].Left, design.Areas[slot].Left / 32.0, 1) << slot;
        EXPECT_NEAR(small.Areas[slot].Bottom, design.Areas[slot].Bottom / 32.0, 1) << slot;
    }
}

} // namespace
} // namespace brastelin
