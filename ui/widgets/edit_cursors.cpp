#include "ui/widgets/edit_cursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace brastelin {

namespace {

constexpr int CursorSize = 32;

// Draws on a transparent square of CursorSize logical pixels; every shape gets a white halo so
// it shows on any colour.
QPixmap DrawCursor(qreal devicePixelRatio, const std::function<void(QPainter&)>& draw) {
    const int side = qRound(CursorSize * devicePixelRatio);
    QPixmap pixmap(side, side);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return pixmap;
}

void Outlined(QPainter& painter, const QPainterPath& path, const QColor& fill) {
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(path);
}

} // namespace

QCursor PaintBucketCursor(qreal devicePixelRatio) {
    const QPixmap pixmap = DrawCursor(devicePixelRatio, [](QPainter& painter) {
        // The bucket, tipped to the left, with paint running from its lip to the hot spot.
        QPainterPath bucket;
        bucket.moveTo(12, 10);
        bucket.lineTo(24, 4);
        bucket.lineTo(30, 16);
        bucket.lineTo(18, 24);
        bucket.closeSubpath();
        Outlined(painter, bucket, QColor(200, 200, 200));
        QPainterPath handle;
        handle.moveTo(15, 8);
        handle.cubicTo(14, 0, 26, -2, 26, 8);
        painter.setPen(QPen(Qt::black, 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(handle);
        QPainterPath paint;
        paint.moveTo(13, 11);
        paint.cubicTo(6, 12, 3, 18, 3, 28);
        paint.lineTo(6, 28);
        paint.cubicTo(6, 20, 9, 16, 15, 15);
        paint.closeSubpath();
        Outlined(painter, paint, QColor(220, 30, 30));
    });
    return QCursor(pixmap, 4, 29);
}

QCursor MergeCursor(qreal devicePixelRatio) {
    const QPixmap pixmap = DrawCursor(devicePixelRatio, [](QPainter& painter) {
        QPainterPath arrow;
        arrow.moveTo(1, 1);
        arrow.lineTo(1, 18);
        arrow.lineTo(5, 14);
        arrow.lineTo(8, 21);
        arrow.lineTo(11, 20);
        arrow.lineTo(8, 13);
        arrow.lineTo(13, 13);
        arrow.closeSubpath();
        Outlined(painter, arrow, Qt::white);
        // A small T beside a plus: two areas joined into one.
        QPainterPath mark;
        mark.moveTo(16, 20);
        mark.lineTo(23, 20);
        mark.moveTo(19.5, 20);
        mark.lineTo(19.5, 29);
        mark.moveTo(24, 25);
        mark.lineTo(31, 25);
        mark.moveTo(27.5, 21.5);
        mark.lineTo(27.5, 28.5);
        painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::SquareCap));
        painter.drawPath(mark);
        painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap));
        painter.drawPath(mark);
    });
    return QCursor(pixmap, 1, 1);
}

} // namespace brastelin
