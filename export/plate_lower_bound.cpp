#include "export/plate_lower_bound.h"

#include "engine/bitmap32.h"
#include "export/colour_rects.h"
#include "export/plate_catalogue.h"
#include "export/plate_layout.h"

#include <algorithm>
#include <array>
#include <vector>

namespace brastelin {

namespace {

constexpr size_t Side = LongestPlateSide;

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

// The surface of the largest plate that fits a box of [width][height] studs, 0 to 8 each.
using FitTable = std::array<std::array<int32_t, Side + 1>, Side + 1>;

FitTable LargestPlatePerBox() {
    FitTable largest{};
    for (size_t w = 1; w <= Side; ++w) {
        for (size_t h = 1; h <= Side; ++h) {
            for (const PlateSize& plate : PlateCatalogue) {
                const auto n = static_cast<size_t>(plate.Narrow);
                const auto l = static_cast<size_t>(plate.Long);
                if ((n <= w && l <= h) || (l <= w && n <= h)) {
                    largest[w][h] = std::max(largest[w][h], plate.Narrow * plate.Long);
                }
            }
        }
    }
    return largest;
}

int64_t AtLeast(int64_t pieces, int64_t perPlate) {
    return (pieces + perPlate - 1) / perPlate;
}

// The studs of the part of a baseplate inside the picture, by region.
class RegionMap {
public:
    RegionMap(const ColourRects& rects, const Rect& area)
        : width_(area.Width()), height_(area.Height()), regions_(rects.RegionSurfaces.size()),
          map_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {
        for (const ColourRect& rect : rects.Rects) {
            for (int32_t y = rect.Bounds.Top; y < rect.Bounds.Bottom; ++y) {
                for (int32_t x = rect.Bounds.Left; x < rect.Bounds.Right; ++x) {
                    map_[Index(x - area.Left, y - area.Top)] = rect.Region;
                }
            }
        }
    }

    // Per region: the pieces its runs along the rows (or the columns) are split into at least,
    // each a plate side long.
    std::vector<int64_t> RunPieces(bool rows) const {
        const int32_t length = rows ? width_ : height_;
        const std::vector<int64_t> fewest = FewestSidesPerLength(length);
        std::vector<int64_t> pieces(regions_, 0);
        for (int32_t line = 0; line < (rows ? height_ : width_); ++line) {
            const auto regionAt = [&](int32_t i) { return rows ? At(i, line) : At(line, i); };
            int32_t start = 0;
            for (int32_t i = 1; i <= length; ++i) {
                if (i == length || regionAt(i) != regionAt(start)) {
                    pieces[static_cast<size_t>(regionAt(start))] += fewest[i - start];
                    start = i;
                }
            }
        }
        return pieces;
    }

    // Per region: the surface of the largest plate that fits in it anywhere.
    std::vector<int32_t> LargestFits() const {
        static const FitTable largest = LargestPlatePerBox();
        // Same-region studs from each stud rightwards and downwards, up to a plate side.
        std::vector<uint8_t> right(map_.size());
        std::vector<uint8_t> down(map_.size());
        for (int32_t y = height_ - 1; y >= 0; --y) {
            for (int32_t x = width_ - 1; x >= 0; --x) {
                const bool joinsRight = x + 1 < width_ && At(x + 1, y) == At(x, y);
                const bool joinsDown = y + 1 < height_ && At(x, y + 1) == At(x, y);
                right[Index(x, y)] = static_cast<uint8_t>(
                    std::min<size_t>(Side, joinsRight ? right[Index(x + 1, y)] + 1u : 1u));
                down[Index(x, y)] = static_cast<uint8_t>(
                    std::min<size_t>(Side, joinsDown ? down[Index(x, y + 1)] + 1u : 1u));
            }
        }
        std::vector<int32_t> fits(regions_, 0);
        for (int32_t y = 0; y < height_; ++y) {
            for (int32_t x = 0; x < width_; ++x) {
                // The box with its top left corner here, h studs down, as wide as all its rows.
                int32_t& fit = fits[static_cast<size_t>(At(x, y))];
                size_t across = Side;
                for (size_t h = 1; h <= down[Index(x, y)]; ++h) {
                    across =
                        std::min<size_t>(across, right[Index(x, y + static_cast<int32_t>(h) - 1)]);
                    fit = std::max(fit, largest[across][h]);
                }
            }
        }
        return fits;
    }

private:
    size_t Index(int32_t x, int32_t y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    }
    int32_t At(int32_t x, int32_t y) const { return map_[Index(x, y)]; }

    int32_t width_;
    int32_t height_;
    size_t regions_;
    std::vector<int32_t> map_;
};

} // namespace

int64_t BaseplateLowerBound(const Bitmap32& bitmap, const Rect& baseplate) {
    const ColourRects rects = SplitIntoColourRects(bitmap, baseplate);
    if (rects.Rects.empty()) {
        return 0;
    }
    // The rectangles cover the part of the baseplate inside the picture exactly once.
    const RegionMap map(rects, Rect{std::max(baseplate.Left, 0), std::max(baseplate.Top, 0),
                                    std::min(baseplate.Right, bitmap.Width()),
                                    std::min(baseplate.Bottom, bitmap.Height())});
    const std::vector<int64_t> rowPieces = map.RunPieces(true);
    const std::vector<int64_t> columnPieces = map.RunPieces(false);
    const std::vector<int32_t> largest = map.LargestFits();
    int64_t bound = 0;
    for (size_t r = 0; r < rects.RegionSurfaces.size(); ++r) {
        bound += std::max({AtLeast(rects.RegionSurfaces[r], largest[r]),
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
