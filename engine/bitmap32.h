#pragma once

#include "engine/palette.h"
#include "engine/rect.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace brastelin {

// The 32-bit pixel buffer a painting is drawn into. Rows are stored top down without padding,
// so the buffer can be shown or written out without any conversion.
//
// A painting repeats most of its rows: a row differs from the one above only where a line or
// an area begins or ends. The bitmap keeps track of the rows known to repeat the row above, so
// readers of a large picture can skip them; every change of pixels goes through the methods
// below, which forget what a change may have broken.
class Bitmap32 {
public:
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    // Negative sizes count as 0. The contents are undefined until the next Clear.
    void Resize(int32_t width, int32_t height);
    void Clear(Colour32 colour);

    // Pixels outside the bitmap read as 0 and ignore writes.
    Colour32 Pixel(int32_t x, int32_t y) const;
    void SetPixel(int32_t x, int32_t y, Colour32 colour);

    // Fills [Left, Right) x [Top, Bottom) clipped to the bitmap; an empty or inverted
    // rectangle writes nothing.
    void FillRect(const Rect& rect, Colour32 colour);

    // Pen lines that leave out their end point: [x1, x2) on row y, [y1, y2) on column x.
    void HorzLine(int32_t x1, int32_t x2, int32_t y, Colour32 colour);
    void VertLine(int32_t x, int32_t y1, int32_t y2, Colour32 colour);

    // The one-pixel ring of a rectangle: rows Top and Bottom - 1, columns Left and Right - 1.
    // An empty or inverted rectangle draws nothing.
    void FrameRect(const Rect& rect, Colour32 colour);

    // Rows first .. last (clipped) become copies of row `from`; a row outside the bitmap copies
    // as 0 in every byte.
    void CopyRows(int32_t from, int32_t first, int32_t last);

    // Changes every row by the same rule, which must depend on the row's own pixels alone.
    void TransformRows(const std::function<void(std::span<Colour32>)>& rule);

    // Row y made whole at once, as a painter does that goes down the bitmap a row at a time.
    // The pixels are stored past the cache, since a large picture is far larger than the
    // cache and a plain store would first read every line it writes. `repeatsAbove` tells that
    // the caller knows them to be the pixels of row y - 1.
    void WriteRow(int32_t y, std::span<const Colour32> pixels, bool repeatsAbove);

    // Whether row y is known to hold the same pixels as row y - 1; never for row 0.
    bool RepeatsRowAbove(int32_t y) const { return repeats_[static_cast<size_t>(y)] != 0; }
    // The same for every row, one entry a row, non-zero where the row repeats.
    std::span<const uint8_t> RepeatedRows() const { return repeats_; }

    const Colour32* Row(int32_t y) const {
        return pixels_.data() + static_cast<size_t>(y) * width_;
    }
    const Colour32* Bits() const { return pixels_.data(); }

    // The same size and pixels; what is known about the rows does not count.
    bool operator==(const Bitmap32& other) const;

private:
    Colour32* MutableRow(int32_t y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
    // Row y (when there is one) may no longer repeat the row above.
    void Forget(int32_t y);

    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<Colour32> pixels_;
    std::vector<uint8_t> repeats_;
};

// Fills a run of pixels, the way every fill of this program is made.
void FillPixels(Colour32* pixels, int32_t count, Colour32 colour);

} // namespace brastelin
