#pragma once

#include "engine/palette.h"

namespace brastelin {

// A colour in CIELAB under the D65 white point: lightness 0 to 100 and two opponent axes.
struct Lab {
    double L;
    double A;
    double B;
};

// The sRGB colour (its fourth byte plays no part) in CIELAB.
Lab LabOf(Colour32 colour);

// How different two colours look: their distance in CIELAB (ΔE*ab, about 2.3 is just noticeable).
double DeltaE(const Lab& a, const Lab& b);

} // namespace brastelin
