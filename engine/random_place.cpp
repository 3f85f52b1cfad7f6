#include "engine/random_place.h"

#include "engine/rounding.h"

namespace brastelin {

int32_t RandomPlace(int32_t Length, bool FromEnd, float ratio, int32_t gridStep) {
    const double d = ratio;
    const double share = Length / d;
    int32_t r = RoundHalfEven(FromEnd ? Length - share : share);
    if (gridStep > 0) {
        r = (r / gridStep) * gridStep;
    }
    return (r / 2) * 2;
}

} // namespace brastelin
