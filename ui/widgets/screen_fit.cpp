#include "ui/widgets/screen_fit.h"

#include <QWidget>
#include <algorithm>

namespace brastelin {

QRect FittedInto(const QRect& frame, const QRect& area) {
    const QSize size = frame.size().boundedTo(area.size());
    const int left = std::clamp(frame.left(), area.left(), area.right() + 1 - size.width());
    const int top = std::clamp(frame.top(), area.top(), area.bottom() + 1 - size.height());
    return {QPoint(left, top), size};
}

std::optional<QMargins> KnownFrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    if (!window.isVisible() || frame == inside) {
        return std::nullopt;
    }
    return QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                    frame.right() - inside.right(), frame.bottom() - inside.bottom());
}

QMargins FrameMarginsOf(const QWidget& window, const QMargins& unknown) {
    return KnownFrameMargins(window).value_or(unknown);
}

} // namespace brastelin
