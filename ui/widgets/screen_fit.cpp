#include "ui/widgets/screen_fit.h"

#include <QWidget>
#include <algorithm>

namespace brastelin {

namespace {

constexpr QMargins UnknownFrame(4, 32, 4, 4);

} // namespace

QRect FittedInto(const QRect& frame, const QRect& area) {
    const QSize size = frame.size().boundedTo(area.size());
    const int left = std::clamp(frame.left(), area.left(), area.right() + 1 - size.width());
    const int top = std::clamp(frame.top(), area.top(), area.bottom() + 1 - size.height());
    return {QPoint(left, top), size};
}

QMargins FrameMarginsOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    if (!window.isVisible() || frame == inside) {
        return UnknownFrame;
    }
    return {inside.left() - frame.left(), inside.top() - frame.top(),
            frame.right() - inside.right(), frame.bottom() - inside.bottom()};
}

} // namespace brastelin
