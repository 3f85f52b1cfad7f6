#include "engine/overlapping_areas.h"

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <queue>
#include <vector>

namespace brastelin {

// A sweep from left to right. The areas that cover the sweep's column share no pixel as long as
// none was found, so their rows form disjoint runs, kept by their Top: a new area overlaps one of
// them exactly when it overlaps the run just above it or the one just below.
std::optional<std::pair<size_t, size_t>> FindOverlappingAreas(std::span<const Rect> areas) {
    std::vector<size_t> byLeft(areas.size());
    std::iota(byLeft.begin(), byLeft.end(), size_t{0});
    std::erase_if(byLeft,
                  [&](size_t i) { return areas[i].Width() <= 0 || areas[i].Height() <= 0; });
    std::ranges::stable_sort(byLeft, {}, [&](size_t i) { return areas[i].Left; });

    std::map<int32_t, size_t> columnByTop;
    using Leaving = std::pair<int32_t, size_t>; // the Right of an area in the column, and the area
    std::priority_queue<Leaving, std::vector<Leaving>, std::greater<>> leaving;
    for (const size_t i : byLeft) {
        const Rect& area = areas[i];
        while (!leaving.empty() && leaving.top().first <= area.Left) {
            columnByTop.erase(areas[leaving.top().second].Top);
            leaving.pop();
        }
        const auto below = columnByTop.lower_bound(area.Top);
        if (below != columnByTop.end() && areas[below->second].Top < area.Bottom) {
            return std::minmax(below->second, i);
        }
        if (below != columnByTop.begin()) {
            const size_t above = std::prev(below)->second;
            if (areas[above].Bottom > area.Top) {
                return std::minmax(above, i);
            }
        }
        columnByTop.emplace(area.Top, i);
        leaving.emplace(area.Right, i);
    }
    return std::nullopt;
}

} // namespace brastelin
