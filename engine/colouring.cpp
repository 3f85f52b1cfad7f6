/*
 * Applies the share rule with one running sum of surface. The sum resets each time the colour
 * index moves on.
 */
#include "engine/colouring.h"

#include "engine/palette.h"

#include <array>

namespace brastelin {

void PlanColours(std::span<const int32_t> Sizes, int32_t count, const ColourShares& shares,
                 int32_t paintWidth, int32_t paintHeight, std::span<int32_t> Colours) {
    std::array<double, 4> thresholds{};
    for (size_t k = 0; k < thresholds.size(); ++k) {
        thresholds[k] = ShareThreshold(shares[k], paintWidth, paintHeight);
    }
    int32_t c = ColourRed;
    int64_t sum = 0; // wide, so sizes read from a file cannot overflow it
    for (int32_t n = 1; n <= count; ++n) {
        // The test comes before area n is added, so the area that pushes the sum past a threshold
        // keeps the old colour. The loop can skip several colours whose threshold an empty sum
        // already meets.
        while (c <= ColourWhite && sum >= thresholds[c - 1]) {
            sum = 0;
            ++c;
        }
        if (c <= ColourWhite) {
            sum += Sizes[n];
        }
        Colours[n] = c;
    }
}

} // namespace brastelin
