#include "ui/swatch.h"

#include <QKeyEvent>
#include <QPainter>

namespace brastelin {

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
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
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
    painter.setPen(QPen(QColor(0, 128, 128), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

} // namespace brastelin
