#pragma once

#include "engine/bitmap32.h"
#include "engine/palette.h"
#include "engine/rect.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace brastelin {

// Capacity of the area tables; depth 7 of the four-way division uses 21844 slots.
inline constexpr int32_t MaxAreas = 22000;

// The one painting model: the area tables (slot 0 holds FrameRect, slots 1 .. AreaCount the
// areas), the palette and the bitmap the picture is drawn into.
struct Painting {
    Painting();

    std::vector<Rect> Areas;          // MaxAreas + 1 entries, never resized
    std::vector<int32_t> AreaSizes;   // MaxAreas + 1 entries
    std::vector<int32_t> AreaColours; // MaxAreas + 1 entries, colour index 1 .. 5
    int32_t AreaCount = 0;

    PaletteColours Palette = DefaultPalette;
    Bitmap32 PaintBitmap;
    int32_t PaintWidth = 0;
    int32_t PaintHeight = 0;
    int32_t GridStep = 32;
    uint8_t PaintType = 1;
    // The seed the division was made from, which with the same parameters makes the same
    // painting again; none for a painting read from a project that kept no seed.
    std::optional<uint64_t> Seed;

    // Colour of the outline pen: the line colour as the last colouring of either painting type
    // found it; a changed swatch reaches the outlines only with the next colouring. Opaque like
    // every other pixel, so viewers that read a bitmap's fourth byte as alpha show the lines.
    Colour32 PenColour = DefaultPalette[ColourLine];

    Rect& FrameRect() { return Areas[0]; }
    const Rect& FrameRect() const { return Areas[0]; }
};

} // namespace brastelin
