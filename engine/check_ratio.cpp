/*
 * Measures the four children of a fresh split. For each pair that shares a cross cut, a too-long
 * child undoes that cut: the first child takes the second child's far edge, and the second becomes
 * EmptyArea.
 */
#include "engine/check_ratio.h"

#include "engine/painting.h"

#include <array>

namespace brastelin {

namespace {

// Long side over short side, in single precision as the limit is.
float Aspect(const Rect& area) {
    // A 30 x 10 area gives 3.0; a 10 x 30 area gives 0.333, which is inverted to 3.0.
    float q = static_cast<float>(static_cast<double>(area.Width()) / area.Height());
    if (q < 1.0f) {
        q = static_cast<float>(1.0 / static_cast<double>(q));
    }
    return q;
}

} // namespace

void CheckRatio(Painting& painting, int32_t Base, int32_t Orientation, float limit) {
    std::array<float, 5> q{};
    for (int32_t i = 1; i <= 4; ++i) {
        q[i] = Aspect(painting.Areas[Base + i]);
    }
    for (int32_t first : {1, 3}) {
        // The test is strict, and either child of the pair is enough to join them.
        if (q[first] > limit || q[first + 1] > limit) {
            Rect& kept = painting.Areas[Base + first];
            Rect& joined = painting.Areas[Base + first + 1];
            if (Orientation == 1) {
                kept.Bottom = joined.Bottom;
            } else {
                kept.Right = joined.Right;
            }
            joined = EmptyArea;
        }
    }
}

} // namespace brastelin
