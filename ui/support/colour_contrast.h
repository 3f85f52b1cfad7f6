#pragma once

#include <QColor>

namespace brastelin {

// The contrast ratio of two colours, 1 to 21, from their relative luminance in sRGB: 3 is the
// least at which a control's parts stand out from what lies around them.
double ContrastRatio(const QColor& a, const QColor& b);

// The colour between the ground and the ink nearest to the ground that still stands out from
// it by the given ratio; the ink itself where none nearer does.
QColor StandingOut(const QColor& ink, const QColor& ground, double ratio);

} // namespace brastelin
