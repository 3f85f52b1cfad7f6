#pragma once

#include "engine/bitmap32.h"

#include <QImage>
#include <QPixmap>

namespace brastelin {

// A QImage on the bitmap's own memory, no copy: the bitmap's rows already have the layout of
// QImage::Format_RGB32. Valid until the bitmap is resized or destroyed.
QImage SharedImageOf(const Bitmap32& bitmap);

// A QImage of its own holding the bitmap's pixels, made by one straight copy.
QImage ImageOf(const Bitmap32& bitmap);

// A painting's picture for a label on a screen of the given device pixel ratio: enlarged to
// device pixels by repeating pixels, never by blending, so its lines stay sharp.
QPixmap PixelExactPixmap(const QImage& image, qreal devicePixelRatio);

} // namespace brastelin
