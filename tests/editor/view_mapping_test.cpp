/*
 * Checks ViewToBitmap, which takes a view point back to the bitmap by subtracting the offset and
 * dividing by the zoom percent, rounding halves to even.
 */
#include "editor/view_mapping.h"

#include <gtest/gtest.h>

namespace brastelin {
namespace {

TEST(ViewToBitmap, UndoesOffsetAndZoomRoundingHalvesToEven) {
    struct Case {
        int32_t x, y;
        double ox, oy, zx, zy;
        BitmapPoint expected;
    };
    // For example, (60 - 10) / 0.5 = 100. At a zoom of 0 the result is (-1, -1).
    const Case cases[] = {
        {60, 70, 10, 20, 50, 50, {100, 100}}, // half size, offset (10, 20)
        {5, 5, 0, 0, 100, 100, {5, 5}},
        {5, 7, 0, 0, 200, 200, {2, 4}}, // 2.5 -> 2, 3.5 -> 4
        {3, 1, 0, 0, 400, 400, {1, 0}}, // 0.75 -> 1, 0.25 -> 0
        {0, 0, 10, 10, 100, 100, {-10, -10}},
        {9, 9, 0, 0, 0, 100, {-1, -1}}, // a view zoomed to nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ViewToBitmap(c.x, c.y, c.ox, c.oy, c.zx, c.zy), c.expected)
            << c.x << ", " << c.y << " at " << c.zx << "%";
    }
}

} // namespace
} // namespace brastelin
