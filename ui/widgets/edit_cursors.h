#pragma once

#include <QCursor>

namespace brastelin {

// The cursors are drawn for the device pixel ratio of the widget they are for, so they keep
// their size and stay sharp on a high-resolution screen.

// The cursor of the recolour mode: a tipped paint bucket pouring, hot spot at the drop.
QCursor PaintBucketCursor(qreal devicePixelRatio);

// The cursor of the merge mode: an arrow with a small T and a plus sign beside it.
QCursor MergeCursor(qreal devicePixelRatio);

} // namespace brastelin
