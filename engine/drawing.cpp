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

// RemoveEdge's rule for the columns, on one row: columns 0 .. PenWidth take the pixel of column
// PenWidth + 1, then the last PenWidth + 1 columns that of the column before them; a read
// outside the row gives 0.
void RemoveEdgeColumns(std::span<Colour32> row, int32_t PenWidth) {
    const auto p = static_cast<int32_t>(row.size());
    const auto pixel = [&](int32_t x) { return x >= 0 && x < p ? row[static_cast<size_t>(x)] : 0; };
    const auto spread = [&](int32_t from, int32_t first, int32_t last) {
        first = std::max(first, 0);
        last = std::min(last, p - 1);
        if (first <= last) {
            std::fill(row.begin() + first, row.begin() + last + 1, pixel(from));
        }
    };
    spread(PenWidth + 1, 0, PenWidth);
    spread(p - PenWidth - 1, p - PenWidth, p);
}

// RemoveEdge's rule for the rows: the band's rows take the nearest interior row.
void RemoveEdgeRows(Bitmap32& b, int32_t PenWidth) {
    const int32_t q = b.Height();
    b.CopyRows(PenWidth + 1, 0, PenWidth);
    b.CopyRows(q - PenWidth - 1, q - PenWidth, q);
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

void DrawLinesAndEdge(Painting& painting, const PaintSettings& settings, FillList& fills,
                      CanvasCover cover) {
    painting.PenColour = painting.Palette[ColourLine];
    DrawLines(fills, painting, settings.WidthBar, AllSlots(painting));
    if (settings.CBEdge) {
        fills.PaintInto(painting.PaintBitmap, cover);
        return;
    }
    // As in RemoveEdge, the columns are spread first, on each row while it is painted.
    const int32_t pen = settings.WidthBar;
    fills.PaintInto(painting.PaintBitmap, cover,
                    [pen](std::span<Colour32> row) { RemoveEdgeColumns(row, pen); });
    RemoveEdgeRows(painting.PaintBitmap, pen);
}

void DrawLinesAndEdge(Painting& painting, const PaintSettings& settings) {
    FillList lines;
    DrawLinesAndEdge(painting, settings, lines, CanvasCover::Unknown);
}

void RemoveEdge(Bitmap32& bitmap, int32_t PenWidth) {
    // The rows are copied after the columns are spread, which gives the same picture: a copied
    // row carries the columns it would have had spread.
    bitmap.TransformRows([PenWidth](std::span<Colour32> row) { RemoveEdgeColumns(row, PenWidth); });
    RemoveEdgeRows(bitmap, PenWidth);
}

} // namespace brastelin
