#pragma once

#include <QColor>
#include <QString>

namespace brastelin {

// A colour as a person would say it, for those who cannot see it: the nearest plain colour name
// and the exact value, as in "red, #E01010".
QString ColourWords(const QColor& colour);

} // namespace brastelin
