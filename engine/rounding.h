#pragma once

#include <cmath>
#include <cstdint>

namespace brastelin {

// Round to the nearest integer with halves going to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline int32_t RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double diff = value - floor;
    double result = floor;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0.0)) {
        result = floor + 1.0;
    }
    return static_cast<int32_t>(result);
}

} // namespace brastelin
