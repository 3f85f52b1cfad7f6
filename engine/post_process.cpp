#include "engine/post_process.h"

#include "engine/colouring.h"
#include "engine/drawing.h"
#include "engine/fill_list.h"
#include "engine/merge.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/shell_sort.h"

#include <vector>

namespace brastelin {

namespace {

// Surfaces of slots 1 .. AreaCount, dead slots counting 0, with the identity as IndexList.
// Returns the number of live slots.
int32_t MeasureSurfaces(Painting& p, std::vector<int32_t>& IndexList) {
    int32_t live = 0;
    for (int32_t k = 1; k <= p.AreaCount; ++k) {
        IndexList[k] = k;
        const Rect& area = p.Areas[k];
        if (IsLive(area)) {
            ++live;
            p.AreaSizes[k] = area.Width() * area.Height();
        } else {
            p.AreaSizes[k] = 0;
        }
    }
    return live;
}

} // namespace

void PostProcess(Painting& p, const PaintSettings& settings, CanvasCover cover) {
    const ColourShares shares = SharesOf(settings);
    if (settings.CBMerge) {
        MergeAlignedNeighbours(p);
    }
    std::vector<int32_t> IndexList(static_cast<size_t>(p.AreaCount) + 1);
    const int32_t live = MeasureSurfaces(p, IndexList);
    ShellSort(p.AreaSizes, IndexList, p.AreaCount);
    InvertVectors(p, IndexList);
    p.AreaCount = live;

    PlanColours(p.AreaSizes, p.AreaCount, shares, p.PaintWidth, p.PaintHeight, p.AreaColours);
    FillList fills;
    for (int32_t n = 1; n <= p.AreaCount; ++n) {
        // The outlines come after every fill, so nothing of a fill under them can show.
        fills.FillRect(InsideOutline(p.Areas[n], settings.WidthBar), p.Palette[p.AreaColours[n]]);
    }

    DrawLinesAndEdge(p, settings, fills, cover);
}

} // namespace brastelin
