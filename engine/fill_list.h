#pragma once

#include "engine/palette.h"
#include "engine/rect.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace brastelin {

class Bitmap32;

// Whether the fills together paint every pixel of the canvas, as the areas of a fresh division
// and their lines do, so that none of its old pixels shows through.
enum class CanvasCover { Unknown, Tiled };

// Rectangle fills collected in drawing order and painted later in one pass down the bitmap,
// row by row, each row taking its share of every fill in the order the fills were made. Every
// pixel gets the same colours in the same order as by painting the fills one after the other.
// A row where no fill begins or ends is the row above over again, so only the rows where fills
// begin or end are painted; each row goes to memory once.
class FillList {
public:
    // Fills [Left, Right) x [Top, Bottom), clipped to the bitmap, as Bitmap32::FillRect does.
    void FillRect(const Rect& rect, Colour32 colour);

    // `finish`, when given, is applied to every row once it is painted; it must depend on the
    // row's own pixels alone.
    void PaintInto(Bitmap32& bitmap, CanvasCover cover = CanvasCover::Unknown,
                   const std::function<void(std::span<Colour32>)>& finish = {}) const;

private:
    struct Fill {
        Rect rect;
        Colour32 colour;
    };
    std::vector<Fill> fills_;
};

} // namespace brastelin
