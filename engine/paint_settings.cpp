#include "engine/paint_settings.h"

#include "engine/rounding.h"

namespace brastelin {

int32_t MinSide(const PaintSettings& s, int32_t gridStep) {
    const int32_t product = s.RatioBar * gridStep;
    return RoundHalfEven(product / 10.0);
}

double SplitThreshold(const PaintSettings& s, int32_t paintWidth, int32_t paintHeight) {
    return s.MinBar / 500.0 * paintWidth * paintHeight;
}

ColourShares SharesOf(const PaintSettings& s) {
    return {static_cast<float>(s.RedSpin), static_cast<float>(s.BlueSpin),
            static_cast<float>(s.YellowSpin), static_cast<float>(s.WhiteSpin)};
}

double ShareThreshold(float share, int32_t paintWidth, int32_t paintHeight) {
    return static_cast<double>(share) / 100.0 * paintWidth * paintHeight;
}

} // namespace brastelin
