#include "ui/widgets/parameter_bar.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace brastelin {

ParameterBar::ParameterBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Like a slider: the right arrow key and the wheel turned up raise the value.
    setInvertedControls(false);
}

void ParameterBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
}

} // namespace brastelin
