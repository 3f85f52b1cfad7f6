#include "engine/alt_post_process.h"

#include "engine/colouring.h"
#include "engine/drawing.h"
#include "engine/fill_list.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/random_source.h"
#include "engine/shell_sort.h"

#include <vector>

namespace brastelin {

namespace {

// Slots 1 .. count ordered by random keys drawn in slot order; equal keys stay where the sort
// leaves them.
std::vector<int32_t> RandomVisitingOrder(int32_t count, RandomSource& random) {
    std::vector<int32_t> keys(static_cast<size_t>(count) + 1);
    std::vector<int32_t> IndexList(static_cast<size_t>(count) + 1);
    for (int32_t k = 1; k <= count; ++k) {
        keys[k] = random.Draw(100);
        IndexList[k] = k;
    }
    ShellSort(keys, IndexList, count);
    return IndexList;
}

} // namespace

void AltPostProcess(Painting& p, const PaintSettings& settings, RandomSource& random,
                    CanvasCover cover) {
    FillList fills;
    if (cover == CanvasCover::Unknown) {
        fills.FillRect(Rect{0, 0, p.PaintBitmap.Width(), p.PaintBitmap.Height()},
                       p.Palette[ColourWhite]);
    }

    std::vector<int32_t> PlannedColour(static_cast<size_t>(p.AreaCount) + 1);
    PlanColours(p.AreaSizes, p.AreaCount, SharesOf(settings), p.PaintWidth, p.PaintHeight,
                PlannedColour);

    const std::vector<int32_t> IndexList = RandomVisitingOrder(p.AreaCount, random);
    const double cap = settings.MinBar / 25.0 * p.PaintWidth * p.PaintHeight;
    int64_t ColouredSurface = 0;
    for (int32_t t = 1; t <= p.AreaCount; ++t) {
        const int32_t m = IndexList[t];
        // The outlines come after every fill, so nothing of a fill under them can show.
        if (ColouredSurface >= cap || PlannedColour[m] == ColourWhite) {
            p.AreaColours[m] = ColourWhite;
            if (cover == CanvasCover::Tiled) {
                fills.FillRect(InsideOutline(p.Areas[m], settings.WidthBar),
                               p.Palette[ColourWhite]);
            }
            continue;
        }
        fills.FillRect(InsideOutline(p.Areas[m], settings.WidthBar), p.Palette[PlannedColour[m]]);
        ColouredSurface += p.AreaSizes[m];
        p.AreaColours[m] = PlannedColour[m];
    }

    // The white canvas, or the areas that tile the frame, and the lines paint every pixel.
    DrawLinesAndEdge(p, settings, fills, CanvasCover::Tiled);
}

} // namespace brastelin
