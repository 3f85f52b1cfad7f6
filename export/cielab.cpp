#include "export/cielab.h"

#include <cmath>

namespace brastelin {

namespace {

// One sRGB channel, 0 to 255, as linear light.
double Linear(uint32_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The CIELAB companding of a tristimulus value relative to the white point.
double Compand(double t) {
    constexpr double epsilon = 216.0 / 24389.0;
    constexpr double kappa = 24389.0 / 27.0;
    return t > epsilon ? std::cbrt(t) : (kappa * t + 16.0) / 116.0;
}

} // namespace

Lab LabOf(Colour32 colour) {
    const double r = Linear((colour >> 16) & 0xFF);
    const double g = Linear((colour >> 8) & 0xFF);
    const double b = Linear(colour & 0xFF);
    // sRGB to XYZ, each divided by the D65 white (0.95047, 1, 1.08883).
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = Compand(x);
    const double fy = Compand(y);
    const double fz = Compand(z);
    return Lab{116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double DeltaE(const Lab& a, const Lab& b) {
    return std::hypot(a.L - b.L, a.A - b.A, a.B - b.B);
}

} // namespace brastelin
