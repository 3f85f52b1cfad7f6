#include "engine/bitmap32.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace brastelin {

namespace {

// A plain loop stores one pixel at a time; copying a block of eight stores 32 bytes in one or
// two instructions, and filling is what painting spends its time on.
void FillPixels(Colour32* pixels, int32_t count, Colour32 colour) {
    std::array<Colour32, 8> block;
    block.fill(colour);
    for (; count >= static_cast<int32_t>(block.size()); count -= block.size()) {
        std::memcpy(pixels, block.data(), sizeof block);
        pixels += block.size();
    }
    std::fill_n(pixels, count, colour);
}

} // namespace

void Bitmap32::Resize(int32_t width, int32_t height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
}

void Bitmap32::Clear(Colour32 colour) {
    std::fill(pixels_.begin(), pixels_.end(), colour);
}

Colour32 Bitmap32::Pixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return 0;
    }
    return Row(y)[x];
}

void Bitmap32::SetPixel(int32_t x, int32_t y, Colour32 colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    Row(y)[x] = colour;
}

void Bitmap32::FillRect(const Rect& rect, Colour32 colour) {
    const int32_t left = std::max(rect.Left, 0);
    const int32_t top = std::max(rect.Top, 0);
    const int32_t right = std::min(rect.Right, width_);
    const int32_t bottom = std::min(rect.Bottom, height_);
    if (left >= right || top >= bottom) {
        return;
    }
    for (int32_t y = top; y < bottom; ++y) {
        FillPixels(Row(y) + left, right - left, colour);
    }
}

void Bitmap32::HorzLine(int32_t x1, int32_t x2, int32_t y, Colour32 colour) {
    FillRect(Rect{x1, y, x2, y + 1}, colour);
}

void Bitmap32::VertLine(int32_t x, int32_t y1, int32_t y2, Colour32 colour) {
    FillRect(Rect{x, y1, x + 1, y2}, colour);
}

void Bitmap32::FrameRect(const Rect& rect, Colour32 colour) {
    if (rect.Right <= rect.Left || rect.Bottom <= rect.Top) {
        return;
    }
    HorzLine(rect.Left, rect.Right, rect.Top, colour);
    HorzLine(rect.Left, rect.Right, rect.Bottom - 1, colour);
    VertLine(rect.Left, rect.Top, rect.Bottom, colour);
    VertLine(rect.Right - 1, rect.Top, rect.Bottom, colour);
}

} // namespace brastelin
