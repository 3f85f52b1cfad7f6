#pragma once

#include <QCursor>

namespace brastelin {

// The cursor of the recolour mode: a tipped paint bucket pouring, hot spot at the drop.
QCursor PaintBucketCursor();

// The cursor of the merge mode: an arrow with a small T and a plus sign beside it.
QCursor MergeCursor();

} // namespace brastelin
