#pragma once

#include "engine/palette.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace brastelin {

// A swatch colour in the Windows layout: red in the lowest byte, then green, then blue; the
// highest byte is ignored.
using WindowsColour = uint32_t;

// The six swatch colours, indexed 1 .. 6 like the palette; entry 0 is unused.
using SwatchColours = std::array<WindowsColour, PaletteSize + 1>;

// The colour text of the settings and project files: RRGGBB in upper-case hexadecimal.
using ColourText = std::string;

ColourText Color2Hex(WindowsColour colour);

// Reads red from characters 1-2, green from 3-4 and blue from 5-6, each piece one or two
// hexadecimal digits in either case; characters after the sixth are ignored. An empty or
// non-hexadecimal piece throws ColourTextError.
WindowsColour Hex2Color(std::string_view text);

// Between the swatch layout and the palette's (alpha 255, then red, green, blue).
Colour32 PaletteColourOf(WindowsColour colour);
WindowsColour WindowsColourOf(Colour32 colour);

PaletteColours PaletteOf(const SwatchColours& swatches);
SwatchColours SwatchesOf(const PaletteColours& palette);

} // namespace brastelin
