#pragma once

#include <QMargins>
#include <QRect>
#include <optional>

class QWidget;

namespace brastelin {

// The frame moved, and made smaller where it is larger than the area, so that it lies within
// the area: a window's title bar stays on the screen and the window fits it.
QRect FittedInto(const QRect& frame, const QRect& area);

// Room for a common title bar and borders, where nothing better is known.
inline constexpr QMargins CommonFrame(4, 32, 4, 4);

// The frame the window manager puts around a top-level window, known only once the window is
// shown, and on some desktops a little later.
std::optional<QMargins> KnownFrameMargins(const QWidget& window);

// The frame as far as it is known; until then, the one given.
QMargins FrameMarginsOf(const QWidget& window, const QMargins& unknown = CommonFrame);

} // namespace brastelin
