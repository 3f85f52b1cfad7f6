#include "ui/support/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace brastelin {

namespace {

double Luminance(const QColor& colour) {
    const auto linear = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

QColor Mixed(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()),
            channel(from.blue(), to.blue())};
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double first = Luminance(a);
    const double second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor StandingOut(const QColor& ink, const QColor& ground, double ratio) {
    constexpr int Steps = 20;
    for (int step = 1; step < Steps; ++step) {
        const QColor mixed = Mixed(ground, ink, static_cast<double>(step) / Steps);
        if (ContrastRatio(mixed, ground) >= ratio) {
            return mixed;
        }
    }
    return ink;
}

} // namespace brastelin
