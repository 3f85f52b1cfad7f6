#include "ui/widgets/swatch.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace brastelin {

namespace {

// A frame `width` logical pixels wide along the inside of the widget, filled rather than
// stroked, so it covers whole device pixels at any scale and leaves no stray corner pixel.
void FillFrame(QPainter& painter, const QRect& rect, int width, const QColor& colour) {
    QPainterPath frame;
    frame.addRect(rect);
    frame.addRect(rect.adjusted(width, width, -width, -width));
    painter.fillPath(frame, colour);
}

} // namespace

Swatch::Swatch(const QColor& colour, QWidget* parent) : QWidget(parent), colour_(colour) {
    setFocusPolicy(Qt::StrongFocus);
}

void Swatch::SetColour(const QColor& colour) {
    colour_ = colour;
    update();
}

void Swatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
    FillFrame(painter, rect(), 1, palette().color(QPalette::Dark));
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
}

void Swatch::mousePressEvent(QMouseEvent*) {
    emit Pressed();
}

void Swatch::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit Pressed();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

SwatchMarker::SwatchMarker(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SwatchMarker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    FillFrame(painter, rect(), 2, QColor(0, 128, 128));
}

} // namespace brastelin
