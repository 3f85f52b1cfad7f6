#include "ui/widgets/swatch_marker.h"

#include "ui/widgets/filled_frame.h"

namespace brastelin {

SwatchMarker::SwatchMarker(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SwatchMarker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    FillFrame(painter, rect(), 2, QColor(0, 128, 128));
}

} // namespace brastelin
