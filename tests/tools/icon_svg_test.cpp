// The icon's scalable picture shows the same pixels as the PNG drawn at its size.
#include "engine/icon_painting.h"
#include "tools/icon_svg.h"

#include <gtest/gtest.h>
#include <regex>

namespace brastelin {
namespace {

struct SvgRect {
    Rect rect;
    Colour32 colour;
};

std::vector<SvgRect> RectsOf(const std::string& svg) {
    static const std::regex rect(
        R"re(<rect x="(\d+)" y="(\d+)" width="(\d+)" height="(\d+)" fill="#([0-9a-f]{6})"/>)re");
    std::vector<SvgRect> rects;
    for (std::sregex_iterator it(svg.begin(), svg.end(), rect), end; it != end; ++it) {
        const auto number = [&](int n) { return std::stoi((*it)[n].str()); };
        rects.push_back(
            {Rect{number(1), number(2), number(1) + number(3), number(2) + number(4)},
             0xFF000000u | static_cast<Colour32>(std::stoul((*it)[5].str(), nullptr, 16))});
    }
    return rects;
}

class IconSvgAtSize : public ::testing::TestWithParam<int32_t> {};

// Sizes with a one-pixel pen, an odd pen and the even pen of the design.
TEST_P(IconSvgAtSize, PaintsEveryPixelAsTheBitmap) {
    const int32_t size = GetParam();
    const Painting icon = IconPainting(size);
    const std::string svg = IconSvg(icon, IconPenWidth(size));
    const std::string head = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                             std::to_string(size) + "\" height=\"" + std::to_string(size) +
                             "\" viewBox=\"0 0 " + std::to_string(size) + " " +
                             std::to_string(size) + "\"";
    EXPECT_NE(svg.find(head), std::string::npos) << svg;
    EXPECT_TRUE(svg.ends_with("</svg>\n"));

    const std::vector<SvgRect> rects = RectsOf(svg);
    ASSERT_GT(rects.size(), 4u);
    // Later rectangles cover earlier ones, as in any SVG viewer.
    for (int32_t y = 0; y < size; ++y) {
        for (int32_t x = 0; x < size; ++x) {
            Colour32 shown = 0;
            for (const SvgRect& r : rects) {
                if (x >= r.rect.Left && x < r.rect.Right && y >= r.rect.Top && y < r.rect.Bottom) {
                    shown = r.colour;
                }
            }
            ASSERT_EQ(shown, icon.PaintBitmap.Pixel(x, y)) << "at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pens, IconSvgAtSize, ::testing::Values(16, 128, IconDesignSize));

} // namespace
} // namespace brastelin
