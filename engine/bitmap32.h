#pragma once

#include "engine/palette.h"
#include "engine/rect.h"

#include <cstdint>
#include <vector>

namespace brastelin {

// The 32-bit pixel buffer a painting is drawn into. Rows are stored top down without padding,
// so the buffer can be shown or written out without any conversion.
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

    Colour32* Row(int32_t y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
    const Colour32* Row(int32_t y) const {
        return pixels_.data() + static_cast<size_t>(y) * width_;
    }
    Colour32* Bits() { return pixels_.data(); }
    const Colour32* Bits() const { return pixels_.data(); }

    bool operator==(const Bitmap32&) const = default;

private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<Colour32> pixels_;
};

} // namespace brastelin
