/*
 * Implements the pixel buffer. Every write clips to the bitmap, then clears the repeat mark of
 * each row whose match with the row above it may have changed, so a set mark is always true. Clear
 * marks every row; CopyRows and WriteRow set marks from what they know they wrote. Fills go
 * through FillPixels in blocks of eight pixels. WriteRow streams its stores past the cache and
 * fences once, when the bottom row is written.
 */
#include "engine/bitmap32.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace brastelin {

namespace {

// Copies pixels with stores that bypass the cache, where the processor has them.
void StreamPixels(Colour32* to, const Colour32* from, size_t count) {
#if defined(__SSE2__)
    // A 128-bit store holds 16 / 4 = 4 pixels.
    constexpr size_t Vector = sizeof(__m128i) / sizeof(Colour32);
    // A streaming store needs a 16-byte-aligned destination, so single pixels are copied until
    // `to` is aligned; a destination 8 bytes past alignment copies two pixels first.
    for (; count > 0 && reinterpret_cast<uintptr_t>(to) % sizeof(__m128i) != 0; --count) {
        *to++ = *from++;
    }
    for (; count >= Vector; count -= Vector, to += Vector, from += Vector) {
        _mm_stream_si128(reinterpret_cast<__m128i*>(to),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
    }
#endif
    // Copies the tail of fewer than four pixels, or every pixel when SSE2 is absent.
    std::copy_n(from, count, to);
}

// The stores that bypassed the cache are seen by every thread from here on.
void FinishStreaming() {
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

} // namespace

// A plain loop stores one pixel at a time; copying a block of eight stores 32 bytes in one or
// two instructions, and filling is what painting spends its time on.
void FillPixels(Colour32* pixels, int32_t count, Colour32 colour) {
    std::array<Colour32, 8> block;
    block.fill(colour);
    // With count 20, two blocks store 16 pixels and fill_n writes the last 4; a count of 0 or
    // below stores nothing, since fill_n does nothing for a count that is not positive.
    for (; count >= static_cast<int32_t>(block.size()); count -= block.size()) {
        std::memcpy(pixels, block.data(), sizeof block);
        pixels += block.size();
    }
    std::fill_n(pixels, count, colour);
}

void Bitmap32::Resize(int32_t width, int32_t height) {
    // A negative size gives an empty bitmap with no rows and no marks.
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    // Nothing is known about the new rows, so no row is marked.
    repeats_.assign(static_cast<size_t>(height_), 0);
}

void Bitmap32::Clear(Colour32 colour) {
    std::fill(pixels_.begin(), pixels_.end(), colour);
    std::fill(repeats_.begin(), repeats_.end(), 1);
    // Every row now equals the one above it, except row 0, which has no row above.
    Forget(0);
}

Colour32 Bitmap32::Pixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        // Reads outside the bitmap give 0 rather than touching the buffer.
        return 0;
    }
    return Row(y)[x];
}

void Bitmap32::SetPixel(int32_t x, int32_t y, Colour32 colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    MutableRow(y)[x] = colour;
    // A changed pixel can break row y's match with y - 1 and row y + 1's match with y.
    Forget(y);
    Forget(y + 1);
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
        FillPixels(MutableRow(y) + left, right - left, colour);
    }
    // The rows inside changed alike.
    Forget(top);
    // Row `bottom` was not written and may now differ from the filled row above it; Forget ignores
    // it when `bottom` equals the height.
    Forget(bottom);
}

void Bitmap32::HorzLine(int32_t x1, int32_t x2, int32_t y, Colour32 colour) {
    FillRect(Rect{x1, y, x2, y + 1}, colour);
}

void Bitmap32::VertLine(int32_t x, int32_t y1, int32_t y2, Colour32 colour) {
    FillRect(Rect{x, y1, x + 1, y2}, colour);
}

void Bitmap32::FrameRect(const Rect& rect, Colour32 colour) {
    // A one-pixel-high or one-pixel-wide rectangle draws the same line twice, with the same
    // result.
    if (rect.Right <= rect.Left || rect.Bottom <= rect.Top) {
        return;
    }
    HorzLine(rect.Left, rect.Right, rect.Top, colour);
    HorzLine(rect.Left, rect.Right, rect.Bottom - 1, colour);
    VertLine(rect.Left, rect.Top, rect.Bottom, colour);
    VertLine(rect.Right - 1, rect.Top, rect.Bottom, colour);
}

void Bitmap32::CopyRows(int32_t from, int32_t first, int32_t last) {
    first = std::max(first, 0);
    last = std::min(last, height_ - 1);
    if (first > last) {
        return;
    }
    const bool inside = from >= 0 && from < height_;
    for (int32_t y = first; y <= last; ++y) {
        if (inside) {
            std::copy_n(Row(from), width_, MutableRow(y));
        } else {
            std::fill_n(MutableRow(y), width_, Colour32{0});
        }
        // The first copied row may differ from the row above it, and each later row equals the
        // copy just before it.
        repeats_[static_cast<size_t>(y)] = y > first ? 1 : 0;
    }
    // The row after the copied block now lies under a changed row.
    Forget(last + 1);
}

// The marks are left alone: a rule that depends only on a row's own pixels turns equal rows into
// equal rows.
void Bitmap32::TransformRows(const std::function<void(std::span<Colour32>)>& rule) {
    for (int32_t y = 0; y < height_; ++y) {
        rule(std::span<Colour32>(MutableRow(y), static_cast<size_t>(width_)));
    }
}

void Bitmap32::WriteRow(int32_t y, std::span<const Colour32> pixels, bool repeatsAbove) {
    // Reads width_ pixels from `pixels`, so the span must hold at least that many.
    StreamPixels(MutableRow(y), pixels.data(), static_cast<size_t>(width_));
    // Row 0 is never marked, whatever the caller says.
    repeats_[static_cast<size_t>(y)] = repeatsAbove && y > 0 ? 1 : 0;
    Forget(y + 1);
    if (y == height_ - 1) {
        // The fence runs only here, so a painter must end by writing the bottom row for its
        // streamed stores to be ordered.
        FinishStreaming();
    }
}

bool Bitmap32::operator==(const Bitmap32& other) const {
    return width_ == other.width_ && height_ == other.height_ && pixels_ == other.pixels_;
}

// Rows outside the bitmap are ignored, so callers can pass y + 1 or `bottom` without checking.
void Bitmap32::Forget(int32_t y) {
    if (y >= 0 && y < height_) {
        repeats_[static_cast<size_t>(y)] = 0;
    }
}

} // namespace brastelin
