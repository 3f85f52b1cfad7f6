#include "engine/drawing.h"

#include "engine/fill_list.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"

#include <algorithm>
#include <ranges>

namespace brastelin {

namespace {

// The rings 0 .. h - 1 of a rectangle, each one pixel inside the last, together cover a band of
// h pixels along its inside (fewer when the rectangle is narrower than 2h: a ring that would be
// empty or inverted draws nothing).
int32_t RingBand(const Rect& r, int32_t h) {
    return std::min({h, (r.Width() + 1) / 2, (r.Height() + 1) / 2});
}

// The lines are drawn straight into the bitmap or collected in a FillList; both take fills.
// The rings are drawn as four strips, which is far cheaper than h rings.
template <typename Target>
void DrawRings(Target& target, const Rect& r, int32_t h, Colour32 colour) {
    const int32_t band = RingBand(r, h);
    if (band <= 0) {
        return;
    }
    target.FillRect(Rect{r.Left, r.Top, r.Right, r.Top + band}, colour);
    target.FillRect(Rect{r.Left, r.Bottom - band, r.Right, r.Bottom}, colour);
    target.FillRect(Rect{r.Left, r.Top + band, r.Left + band, r.Bottom - band}, colour);
    target.FillRect(Rect{r.Right - band, r.Top + band, r.Right, r.Bottom - band}, colour);
}

template <typename Target>
void DrawAreaOutline(Target& target, const Painting& p, int32_t PenWidth, const Rect& a) {
    const int32_t h = PenWidth / 2;
    if (h == 0) {
        // A one-pixel pen draws on both shared coordinates, right and bottom included: the
        // single ring of the rectangle one pixel larger.
        DrawRings(target, Rect{a.Left, a.Top, a.Right + 1, a.Bottom + 1}, 1, p.PenColour);
        return;
    }
    DrawRings(target, a, h, p.PenColour);
    if (PenWidth % 2 == 1) {
        const Colour32 line = p.Palette[ColourLine];
        target.FillRect(Rect{a.Left, a.Top + h, a.Right, a.Top + h + 1}, line);
        target.FillRect(Rect{a.Left + h, a.Top, a.Left + h + 1, a.Bottom}, line);
    }
}

// The painting's border band, then the outline of every slot in the order given.
template <typename Target, typename Slots>
void DrawLines(Target& target, const Painting& p, int32_t PenWidth, const Slots& slots) {
    const Rect painting{0, 0, p.PaintWidth, p.PaintHeight};
    DrawRings(target, painting, std::max(PenWidth / 2, 1), p.PenColour);
    for (int32_t slot : slots) {
        DrawAreaOutline(target, p, PenWidth, p.Areas[slot]);
    }
}

std::ranges::iota_view<int32_t, int32_t> AllSlots(const Painting& p) {
    return std::views::iota(int32_t{1}, std::max(p.AreaCount, int32_t{0}) + 1);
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

Rect InsideOutline(const Rect& area, int32_t PenWidth) {
    const int32_t h = PenWidth / 2;
    if (h == 0) {
        return Rect{area.Left + 1, area.Top + 1, area.Right, area.Bottom};
    }
    const int32_t band = std::max(RingBand(area, h), 0);
    return Rect{area.Left + band, area.Top + band, area.Right - band, area.Bottom - band};
}

void DrawOutlines(Painting& painting, int32_t PenWidth, std::span<const int32_t> slots) {
    DrawLines(painting.PaintBitmap, painting, PenWidth, slots);
}

void DrawOutlines(Painting& painting, int32_t PenWidth) {
    DrawLines(painting.PaintBitmap, painting, PenWidth, AllSlots(painting));
}

void DrawLinesAndEdge(Painting& painting, const PaintSettings& settings, FillList& fills) {
    painting.PenColour = painting.Palette[ColourLine];
    DrawLines(fills, painting, settings.WidthBar, AllSlots(painting));
    fills.PaintInto(painting.PaintBitmap);
    if (!settings.CBEdge) {
        RemoveEdge(painting.PaintBitmap, settings.WidthBar);
    }
}

void DrawLinesAndEdge(Painting& painting, const PaintSettings& settings) {
    FillList lines;
    DrawLinesAndEdge(painting, settings, lines);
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
