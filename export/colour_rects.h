#pragma once

#include "engine/palette.h"
#include "engine/rect.h"

#include <cstdint>
#include <vector>

namespace brastelin {

class Bitmap32;

// One rectangle of pixels of a single colour, and the connected single-colour region it is part
// of (regions touch along an edge, not only at a corner).
struct ColourRect {
    Rect Bounds;
    Colour32 Colour; // opaque: the picture's fourth byte plays no part in its colour
    int32_t Region;
};

// A part of a picture split into single-colour rectangles that cover it exactly once.
struct ColourRects {
    std::vector<ColourRect> Rects;
    std::vector<int64_t> RegionSurfaces; // pixels per region, indexed by ColourRect::Region
};

// The pixels of `within` (clipped to the bitmap) as rectangles: the runs of equal colour of each
// row, where a run that repeats exactly on the next row grows downwards. A painting's areas and
// line strips thus come out as one rectangle each, and an unchanged row costs one comparison.
ColourRects SplitIntoColourRects(const Bitmap32& bitmap, const Rect& within);

inline Colour32 OpaqueColour(Colour32 pixel) {
    return pixel | 0xFF000000u;
}

} // namespace brastelin
