#pragma once

#include "engine/palette.h"
#include "engine/rect.h"

#include <cstdint>
#include <vector>

namespace brastelin {

class Bitmap32;

// Rectangle fills collected in drawing order and painted later in one pass over the bitmap:
// band by band of rows, each band taking its share of every fill in the order the fills were
// made. Every pixel gets the same colours in the same order as by painting the fills one after
// the other, but each band is finished while it is in the cache, so a large picture goes
// through memory once instead of once per fill.
class FillList {
public:
    // Fills [Left, Right) x [Top, Bottom), clipped to the bitmap, as Bitmap32::FillRect does.
    void FillRect(const Rect& rect, Colour32 colour);

    void PaintInto(Bitmap32& bitmap) const;

private:
    struct Fill {
        Rect rect;
        Colour32 colour;
    };
    std::vector<Fill> fills_;
};

} // namespace brastelin
