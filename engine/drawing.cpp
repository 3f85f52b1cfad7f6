#include "engine/drawing.h"

#include "engine/paint_settings.h"
#include "engine/painting.h"

#include <algorithm>

namespace brastelin {

namespace {

// The rings 0 .. h - 1 of a rectangle, each one pixel inside the last, together cover a band of
// h pixels along its inside (fewer when the rectangle is narrower than 2h: a ring that would be
// empty or inverted draws nothing).
int32_t RingBand(const Rect& r, int32_t h) {
    return std::min({h, (r.Width() + 1) / 2, (r.Height() + 1) / 2});
}

// Drawn as four strips, which is far cheaper than h rings.
void DrawRings(Bitmap32& bitmap, const Rect& r, int32_t h, Colour32 colour) {
    const int32_t band = RingBand(r, h);
    if (band <= 0) {
        return;
    }
    bitmap.FillRect(Rect{r.Left, r.Top, r.Right, r.Top + band}, colour);
    bitmap.FillRect(Rect{r.Left, r.Bottom - band, r.Right, r.Bottom}, colour);
    bitmap.FillRect(Rect{r.Left, r.Top + band, r.Left + band, r.Bottom - band}, colour);
    bitmap.FillRect(Rect{r.Right - band, r.Top + band, r.Right, r.Bottom - band}, colour);
}

void DrawBorderBand(Painting& p, int32_t PenWidth) {
    const Rect painting{0, 0, p.PaintWidth, p.PaintHeight};
    DrawRings(p.PaintBitmap, painting, std::max(PenWidth / 2, 1), p.PenColour);
}

void DrawAreaOutline(Painting& p, int32_t PenWidth, const Rect& a) {
    const int32_t h = PenWidth / 2;
    Bitmap32& bitmap = p.PaintBitmap;
    if (h == 0) {
        // A one-pixel pen draws on both shared coordinates, right and bottom included.
        bitmap.FrameRect(Rect{a.Left, a.Top, a.Right + 1, a.Bottom + 1}, p.PenColour);
        return;
    }
    DrawRings(bitmap, a, h, p.PenColour);
    if (PenWidth % 2 == 1) {
        const Colour32 line = p.Palette[ColourLine];
        bitmap.HorzLine(a.Left, a.Right, a.Top + h, line);
        bitmap.VertLine(a.Left + h, a.Top, a.Bottom, line);
    }
}

// The part of an area that its own outline leaves uncovered: inside the rings, or below and
// right of the one-pixel pen's row Top and column Left.
Rect InsideOutline(const Rect& a, int32_t PenWidth) {
    const int32_t h = PenWidth / 2;
    if (h == 0) {
        return Rect{a.Left + 1, a.Top + 1, a.Right, a.Bottom};
    }
    const int32_t band = std::max(RingBand(a, h), 0);
    return Rect{a.Left + band, a.Top + band, a.Right - band, a.Bottom - band};
}

// Copies row `from` over rows first .. last (clipped); a source outside the bitmap reads as 0.
void CopyRows(Bitmap32& b, int32_t from, int32_t first, int32_t last) {
    first = std::max(first, 0);
    last = std::min(last, b.Height() - 1);
    const bool inside = from >= 0 && from < b.Height();
    for (int32_t y = first; y <= last; ++y) {
        Colour32* row = b.Row(y);
        if (inside) {
            std::copy_n(b.Row(from), b.Width(), row);
        } else {
            std::fill_n(row, b.Width(), Colour32{0});
        }
    }
}

void CopyColumns(Bitmap32& b, int32_t from, int32_t first, int32_t last) {
    first = std::max(first, 0);
    last = std::min(last, b.Width() - 1);
    if (first > last) {
        return;
    }
    for (int32_t y = 0; y < b.Height(); ++y) {
        Colour32* row = b.Row(y);
        const Colour32 source = b.Pixel(from, y);
        std::fill(row + first, row + last + 1, source);
    }
}

} // namespace

void FillArea(Painting& painting, int32_t slot, int32_t colour) {
    painting.PaintBitmap.FillRect(painting.Areas[slot], painting.Palette[colour]);
}

void FillInsideOutline(Painting& painting, int32_t slot, int32_t colour, int32_t PenWidth) {
    painting.PaintBitmap.FillRect(InsideOutline(painting.Areas[slot], PenWidth),
                                  painting.Palette[colour]);
}

void DrawOutlines(Painting& painting, int32_t PenWidth, std::span<const int32_t> slots) {
    DrawBorderBand(painting, PenWidth);
    for (int32_t slot : slots) {
        DrawAreaOutline(painting, PenWidth, painting.Areas[slot]);
    }
}

void DrawOutlines(Painting& painting, int32_t PenWidth) {
    DrawBorderBand(painting, PenWidth);
    for (int32_t slot = 1; slot <= painting.AreaCount; ++slot) {
        DrawAreaOutline(painting, PenWidth, painting.Areas[slot]);
    }
}

void DrawLinesAndEdge(Painting& painting, const PaintSettings& settings) {
    painting.PenColour = painting.Palette[ColourLine];
    DrawOutlines(painting, settings.WidthBar);
    if (!settings.CBEdge) {
        RemoveEdge(painting.PaintBitmap, settings.WidthBar);
    }
}

void RemoveEdge(Bitmap32& bitmap, int32_t PenWidth) {
    const int32_t w = PenWidth;
    const int32_t p = bitmap.Width();
    const int32_t q = bitmap.Height();
    CopyRows(bitmap, w + 1, 0, w);
    CopyRows(bitmap, q - w - 1, q - w, q);
    CopyColumns(bitmap, w + 1, 0, w);
    CopyColumns(bitmap, p - w - 1, p - w, p);
}

} // namespace brastelin
