#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace brastelin {

// 32-bit colour: alpha in the top byte, then red, green and blue in the low byte.
using Colour32 = uint32_t;

// Colour indices of the areas; 6 is used for lines only.
enum ColourIndex : int32_t {
    ColourRed = 1,
    ColourBlue = 2,
    ColourYellow = 3,
    ColourWhite = 4,
    ColourBlack = 5,
    ColourLine = 6,
};

inline constexpr int PaletteSize = 6;

// Indexed 1 .. 6; entry 0 is unused so that indices read as they do everywhere else.
using PaletteColours = std::array<Colour32, PaletteSize + 1>;

inline constexpr std::array<std::string_view, PaletteSize + 1> ColourNames{
    "", "Red", "Blue", "Yellow", "White", "Black", "Black"};

// The colours of the swatches as the window first shows them.
inline constexpr PaletteColours DefaultPalette{0,          0xFFFF0000, 0xFF0000FF, 0xFFFFFF00,
                                               0xFFFFFFFF, 0xFF000000, 0xFF000000};

} // namespace brastelin
