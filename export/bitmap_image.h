#pragma once

#include "engine/bitmap32.h"

#include <QImage>

namespace brastelin {

// A QImage of its own holding the bitmap's pixels, made by one straight copy: the bitmap's
// rows already have the layout of QImage::Format_RGB32.
QImage ImageOf(const Bitmap32& bitmap);

} // namespace brastelin
