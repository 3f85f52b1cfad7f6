#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace brastelin {

// The frame moved, and made smaller where it is larger than the area, so that it lies within
// the area: a window's title bar stays on the screen and the window fits it.
QRect FittedInto(const QRect& frame, const QRect& area);

// The frame the window manager puts around a top-level window, as far as it is known: only once
// the window is shown, and on some desktops a little later. Until then room is kept for a
// common title bar and borders.
QMargins FrameMarginsOf(const QWidget& window);

} // namespace brastelin
