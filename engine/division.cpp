/*
 * Builds the first painting type's division as a complete quadtree stored flat in the area table:
 * slot j's children are slots 4j + 1 .. 4j + 4. FirstSplit fills slots 1 .. 4. Every slot up to
 * DivisionSlots(depth - 1) is then offered to SplitArea in ascending order, so a parent is always
 * handled before its children. A split slot becomes EmptyArea, and a slot left unsplit empties its
 * children, so only leaves stay live. Empty slots stay in the table and are counted in AreaCount.
 * The coins are drawn in slot order, so changing that order changes the picture of a given seed.
 */
#include "engine/division.h"

#include "engine/check_ratio.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/post_process.h"
#include "engine/random_place.h"
#include "engine/random_source.h"

#include <algorithm>

namespace brastelin {

namespace {

// The first split always happens, whatever the frame's size, and is never checked by CheckRatio.
void FirstSplit(Painting& p, const SplitRules& rules, RandomSource& random) {
    const Rect frame = p.FrameRect();
    const int32_t w = frame.Width();
    const int32_t ht = frame.Height();
    const bool c1 = RandomCoin(random);
    const int32_t x = RandomPlace(w, c1, rules.ratio, rules.gridStep);
    const bool c2 = RandomCoin(random);
    const int32_t y1 = RandomPlace(ht, c2, rules.ratio, rules.gridStep);
    // The right column's cut is placed with the opposite coin from the left column's.
    const int32_t y2 = RandomPlace(ht, !c2, rules.ratio, rules.gridStep);
    const auto [l, t, r, b] = frame;
    p.Areas[1] = Rect{l, t, l + x, t + y1};
    p.Areas[2] = Rect{l, t + y1, l + x, b};
    p.Areas[3] = Rect{l + x, t, r, t + y2};
    p.Areas[4] = Rect{l + x, t + y2, r, b};
}

} // namespace

SplitRules SplitRulesOf(const PaintSettings& settings, const Painting& p) {
    return SplitRules{DivisionRatio(settings), p.GridStep, MinSide(settings, p.GridStep),
                      SplitThreshold(settings, p.PaintWidth, p.PaintHeight), MaxAspect(settings)};
}

void SplitArea(Painting& p, int32_t j, const SplitRules& rules, RandomSource& random) {
    const Rect area = p.Areas[j];
    const auto [l, t, r, b] = area;
    // An empty slot counts as zero size, so it fails the tests and only empties its children.
    const int32_t w = IsLive(area) ? area.Width() : 0;
    const int32_t ht = IsLive(area) ? area.Height() : 0;
    const int32_t first = 4 * j;
    // The surface is taken in double so the product of two 32-bit sides cannot overflow; it must
    // be strictly above the threshold.
    const bool large = static_cast<double>(w) * ht > rules.splitThreshold;
    if (!large || w < rules.minSide || ht < rules.minSide) {
        std::fill(p.Areas.begin() + first + 1, p.Areas.begin() + first + 5, EmptyArea);
        return;
    }
    // A wide area is cut vertically and then each column horizontally; a square or tall area is
    // cut horizontally and then each row vertically.
    if (ht < w) {
        const bool c1 = RandomCoin(random);
        const int32_t x = RandomPlace(w, c1, rules.ratio, rules.gridStep);
        const bool c2 = RandomCoin(random);
        const int32_t y1 = RandomPlace(ht, c2, rules.ratio, rules.gridStep);
        p.Areas[first + 1] = Rect{l, t, l + x, t + y1};
        p.Areas[first + 2] = Rect{l, t + y1, l + x, b};
        // Only the two coins come from `random`, so the order of these lines leaves the draws
        // unchanged.
        const int32_t y2 = RandomPlace(ht, !c2, rules.ratio, rules.gridStep);
        p.Areas[first + 3] = Rect{l + x, t, r, t + y2};
        p.Areas[first + 4] = Rect{l + x, t + y2, r, b};
        CheckRatio(p, first, 1, rules.maxAspect);
    } else {
        const bool c1 = RandomCoin(random);
        const int32_t y = RandomPlace(ht, c1, rules.ratio, rules.gridStep);
        const bool c2 = RandomCoin(random);
        const int32_t x1 = RandomPlace(w, c2, rules.ratio, rules.gridStep);
        p.Areas[first + 1] = Rect{l, t, l + x1, t + y};
        p.Areas[first + 2] = Rect{l + x1, t, r, t + y};
        const int32_t x2 = RandomPlace(w, !c2, rules.ratio, rules.gridStep);
        p.Areas[first + 3] = Rect{l, t + y, l + x2, b};
        p.Areas[first + 4] = Rect{l + x2, t + y, r, b};
        CheckRatio(p, first, 2, rules.maxAspect);
    }
    // The parent is emptied so that only its children are live areas.
    p.Areas[j] = EmptyArea;
}

// Depth 2 gives 4 + 16 = 20; depth 0 gives 0.
int32_t DivisionSlots(int32_t depth) {
    int32_t slots = 0;
    for (int32_t level = 1, width = 4; level <= depth; ++level, width *= 4) {
        slots += width;
    }
    return slots;
}

void DivideFourWay(Painting& p, const PaintSettings& settings, RandomSource& random) {
    const int32_t h = HalfPen(settings);
    const SplitRules rules = SplitRulesOf(settings, p);
    std::fill(p.Areas.begin() + 1, p.Areas.end(), EmptyArea);
    std::fill(p.AreaSizes.begin() + 1, p.AreaSizes.end(), 0);
    // The frame is inset by half the pen on every side, leaving the border band outside it.
    p.FrameRect() = Rect{h, h, p.PaintWidth - h, p.PaintHeight - h};
    // No clear: the live areas tile FrameRect and the border band covers the rest, so the
    // fills and lines of PostProcess paint every pixel.
    p.PaintBitmap.Resize(p.PaintWidth, p.PaintHeight);

    FirstSplit(p, rules, random);
    // With IterBar 3, `tested` is DivisionSlots(2) = 20 and AreaCount is 4 + 80 = 84, which equals
    // DivisionSlots(3).
    const int32_t depth = std::clamp(settings.IterBar, 1, 7);
    const int32_t tested = DivisionSlots(depth - 1);
    for (int32_t j = 1; j <= tested; ++j) {
        SplitArea(p, j, rules, random);
    }
    // AreaCount counts every slot of the full tree, empty or not.
    p.AreaCount = 4 + 4 * tested;
}

void MakeBrastelin(Painting& painting, const PaintSettings& settings, RandomSource& random) {
    DivideFourWay(painting, settings, random);
    // Tiled tells PostProcess that the live areas tile the frame, so no clear is needed.
    PostProcess(painting, settings, CanvasCover::Tiled);
}

} // namespace brastelin
