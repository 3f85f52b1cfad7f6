#include "export/plate_lower_bound.h"

#include "engine/bitmap32.h"
#include "export/colour_rects.h"
#include "export/plate_catalogue.h"
#include "export/plate_layout.h"

#include <algorithm>
#include <vector>

namespace brastelin {

namespace {

// The fewest plate sides that add up to each length 0 .. longest.
std::vector<int64_t> FewestSidesPerLength(int32_t longest) {
    std::vector<int64_t> fewest(static_cast<size_t>(longest) + 1, longest + 1);
    fewest[0] = 0;
    for (int32_t length = 1; length <= longest; ++length) {
        for (const PlateSize& plate : PlateCatalogue) {
            for (const int32_t side : {plate.Narrow, plate.Long}) {
                if (side <= length) {
                    fewest[static_cast<size_t>(length)] =
                        std::min(fewest[static_cast<size_t>(length)], fewest[length - side] + 1);
                }
            }
        }
    }
    return fewest;
}

int64_t AtLeast(int64_t pieces, int64_t perPlate) {
    return (pieces + perPlate - 1) / perPlate;
}

} // namespace

int64_t BaseplateLowerBound(const Bitmap32& bitmap, const Rect& baseplate) {
    const ColourRects rects = SplitIntoColourRects(bitmap, baseplate);
    if (rects.Rects.empty()) {
        return 0;
    }
    // The rectangles cover the part of the baseplate inside the picture exactly once.
    const Rect area{std::max(baseplate.Left, 0), std::max(baseplate.Top, 0),
                    std::min(baseplate.Right, bitmap.Width()),
                    std::min(baseplate.Bottom, bitmap.Height())};
    const int32_t width = area.Width();
    const int32_t height = area.Height();
    std::vector<int32_t> region(static_cast<size_t>(width) * static_cast<size_t>(height));
    const auto at = [&](int32_t x, int32_t y) -> int32_t& {
        return region[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    };
    for (const ColourRect& rect : rects.Rects) {
        for (int32_t y = rect.Bounds.Top; y < rect.Bounds.Bottom; ++y) {
            for (int32_t x = rect.Bounds.Left; x < rect.Bounds.Right; ++x) {
                at(x - area.Left, y - area.Top) = rect.Region;
            }
        }
    }

    const std::vector<int64_t> fewest = FewestSidesPerLength(std::max(width, height));
    std::vector<int64_t> rowPieces(rects.RegionSurfaces.size(), 0);
    std::vector<int64_t> columnPieces(rects.RegionSurfaces.size(), 0);
    // Walks one line of the region map and counts the pieces of each run it ends.
    const auto countRuns = [&](int32_t length, auto regionAt, std::vector<int64_t>& pieces) {
        int32_t start = 0;
        for (int32_t i = 1; i <= length; ++i) {
            if (i == length || regionAt(i) != regionAt(start)) {
                pieces[static_cast<size_t>(regionAt(start))] += fewest[i - start];
                start = i;
            }
        }
    };
    for (int32_t y = 0; y < height; ++y) {
        countRuns(
            width, [&](int32_t x) { return at(x, y); }, rowPieces);
    }
    for (int32_t x = 0; x < width; ++x) {
        countRuns(
            height, [&](int32_t y) { return at(x, y); }, columnPieces);
    }

    int64_t bound = 0;
    for (size_t r = 0; r < rects.RegionSurfaces.size(); ++r) {
        bound += std::max({AtLeast(rects.RegionSurfaces[r], LargestPlateSurface),
                           AtLeast(rowPieces[r], LongestPlateSide),
                           AtLeast(columnPieces[r], LongestPlateSide)});
    }
    return bound;
}

int64_t PlateLowerBound(const Bitmap32& bitmap, const PlateLayout& layout) {
    if (!layout.Studs) {
        return 0;
    }
    int64_t bound = 0;
    for (int32_t index = 0; index < layout.PlateCount(); ++index) {
        bound += BaseplateLowerBound(bitmap, layout.PlateRect(index));
    }
    return bound;
}

} // namespace brastelin
