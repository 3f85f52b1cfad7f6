#include "export/colour_rects.h"

#include "engine/bitmap32.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace brastelin {

namespace {

struct Run {
    int32_t Left;
    int32_t Right;
    Colour32 Colour;
    int32_t RectIndex;
};

// Joins the regions of runs that touch; the smaller root wins so a region keeps its first id.
class RegionSets {
public:
    int32_t Add() {
        parent_.push_back(static_cast<int32_t>(parent_.size()));
        return parent_.back();
    }
    int32_t Find(int32_t node) {
        while (parent_[node] != node) {
            parent_[node] = parent_[parent_[node]];
            node = parent_[node];
        }
        return node;
    }
    void Join(int32_t a, int32_t b) {
        a = Find(a);
        b = Find(b);
        if (a != b) {
            parent_[std::max(a, b)] = std::min(a, b);
        }
    }
    int32_t Count() const { return static_cast<int32_t>(parent_.size()); }

private:
    std::vector<int32_t> parent_;
};

bool SameColour(Colour32 a, Colour32 b) {
    return ((a ^ b) & 0x00FFFFFFu) == 0;
}

void ReadRuns(const Colour32* row, int32_t left, int32_t right, std::vector<Run>& runs) {
    runs.clear();
    int32_t start = left;
    for (int32_t x = left + 1; x <= right; ++x) {
        if (x == right || !SameColour(row[x], row[start])) {
            runs.push_back(Run{start, x, OpaqueColour(row[start]), -1});
            start = x;
        }
    }
}

} // namespace

ColourRects SplitIntoColourRects(const Bitmap32& bitmap, const Rect& within) {
    const Rect area{std::max(within.Left, 0), std::max(within.Top, 0),
                    std::min(within.Right, bitmap.Width()),
                    std::min(within.Bottom, bitmap.Height())};
    ColourRects result;
    if (area.Left >= area.Right || area.Top >= area.Bottom) {
        return result;
    }
    RegionSets regions;
    std::vector<int32_t> rectRegion; // region node of each rectangle
    std::vector<Run> above;
    std::vector<Run> runs;
    const size_t rowBytes = sizeof(Colour32) * static_cast<size_t>(area.Width());
    for (int32_t y = area.Top; y < area.Bottom; ++y) {
        const Colour32* row = bitmap.Row(y);
        if (y > area.Top &&
            std::memcmp(row + area.Left, bitmap.Row(y - 1) + area.Left, rowBytes) == 0) {
            for (const Run& run : above) {
                result.Rects[run.RectIndex].Bounds.Bottom = y + 1;
            }
            continue;
        }
        ReadRuns(row, area.Left, area.Right, runs);
        // Both rows' runs are sorted and disjoint: one walk finds every pair that overlaps.
        size_t first = 0;
        for (Run& run : runs) {
            while (first < above.size() && above[first].Right <= run.Left) {
                ++first;
            }
            for (size_t k = first; k < above.size() && above[k].Left < run.Right; ++k) {
                const Run& up = above[k];
                if (up.Colour != run.Colour) {
                    continue;
                }
                if (up.Left == run.Left && up.Right == run.Right) {
                    run.RectIndex = up.RectIndex;
                    result.Rects[up.RectIndex].Bounds.Bottom = y + 1;
                } else {
                    if (run.RectIndex < 0) {
                        run.RectIndex = static_cast<int32_t>(result.Rects.size());
                        result.Rects.push_back(
                            ColourRect{Rect{run.Left, y, run.Right, y + 1}, run.Colour, 0});
                        rectRegion.push_back(regions.Add());
                    }
                    regions.Join(rectRegion[run.RectIndex], rectRegion[up.RectIndex]);
                }
            }
            if (run.RectIndex < 0) {
                run.RectIndex = static_cast<int32_t>(result.Rects.size());
                result.Rects.push_back(
                    ColourRect{Rect{run.Left, y, run.Right, y + 1}, run.Colour, 0});
                rectRegion.push_back(regions.Add());
            }
        }
        std::swap(above, runs);
    }

    // Number the regions 0 .. n - 1 in the order their first rectangle appears.
    std::vector<int32_t> number(static_cast<size_t>(regions.Count()), -1);
    for (size_t i = 0; i < result.Rects.size(); ++i) {
        const int32_t root = regions.Find(rectRegion[i]);
        if (number[root] < 0) {
            number[root] = static_cast<int32_t>(result.RegionSurfaces.size());
            result.RegionSurfaces.push_back(0);
        }
        ColourRect& rect = result.Rects[i];
        rect.Region = number[root];
        result.RegionSurfaces[rect.Region] += int64_t{rect.Bounds.Width()} * rect.Bounds.Height();
    }
    return result;
}

} // namespace brastelin
