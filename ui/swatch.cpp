#include "ui/swatch.h"

#include <QPainter>

namespace brastelin {

Swatch::Swatch(const QColor& colour, QWidget* parent) : QWidget(parent), colour_(colour) {}

void Swatch::SetColour(const QColor& colour) {
    colour_ = colour;
    update();
}

void Swatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace brastelin
