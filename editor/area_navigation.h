#pragma once

#include "editor/view_mapping.h"

#include <cstdint>

namespace brastelin {

struct Painting;

// The ways the arrow keys lead from an area.
enum class Direction { Left, Right, Up, Down };

// Whether the slot holds an area the edits can address: a live rectangle with a pixel strictly
// inside it.
bool IsEditableArea(const Painting& painting, int32_t slot);

// Where keyboard editing starts: the editable area whose top left corner comes first, reading
// the painting row by row; 0 when there is none.
int32_t FirstArea(const Painting& painting);

// The area the arrow key leads to from the slot: of the editable areas that lie wholly beyond
// the slot's side in that direction and face it across some of its length, the nearest; among
// those, the one across from the slot's middle, else the nearest to it, else the lowest slot.
// 0 when there is none.
int32_t NeighbourArea(const Painting& painting, int32_t slot, Direction direction);

// The pixel an edit of the slot is made at, as a click would be: the middle of its rectangle.
BitmapPoint AreaMiddle(const Painting& painting, int32_t slot);

} // namespace brastelin
