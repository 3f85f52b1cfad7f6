#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRect>

namespace brastelin {

// A frame `width` logical pixels wide along the inside of the rectangle, filled rather than
// stroked, so it covers whole device pixels at any scale and leaves no stray corner pixel.
inline void FillFrame(QPainter& painter, const QRect& rect, int width, const QColor& colour) {
    QPainterPath frame;
    frame.addRect(rect);
    frame.addRect(rect.adjusted(width, width, -width, -width));
    painter.fillPath(frame, colour);
}

} // namespace brastelin
