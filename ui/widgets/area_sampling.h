#pragma once

#include <QImage>
#include <QSize>

namespace brastelin {

// The image reduced to a smaller size, each target pixel the exact average of the source area
// it covers, rounded half up. Nearest-neighbour sampling would skip whole rows and columns, and
// with them the one-pixel lines of a painting; averaging keeps every line visible as a lighter
// stroke. The target must not be larger than the source; its sides are at most 65535.
QImage AreaSampled(const QImage& source, QSize target);

} // namespace brastelin
