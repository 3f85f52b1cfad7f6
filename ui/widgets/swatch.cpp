#include "ui/widgets/swatch.h"

#include "ui/widgets/filled_frame.h"

#include <QKeyEvent>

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
    FillFrame(painter, rect(), 1, palette().color(QPalette::Dark));
    // The swatch may have any colour, so its focus is a black ring with a white one inside:
    // one of them stands out from whatever it covers.
    if (hasFocus()) {
        FillFrame(painter, rect(), 1, Qt::black);
        FillFrame(painter, rect().adjusted(1, 1, -1, -1), 1, Qt::white);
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

} // namespace brastelin
