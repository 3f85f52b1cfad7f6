#pragma once

#include "engine/rect.h"

#include <cstdint>

namespace brastelin {

class Bitmap32;
struct PlateLayout;

// The fewest catalogue plates that any cover of one baseplate (any rectangle of the picture)
// could use, however it laid them, summed over its single-colour regions. Each region needs at
// least the largest of:
// - its surface / the surface of the largest plate that fits in it anywhere (64 at most, 8 in a
//   line one stud wide);
// - its rows: every maximal run of the region in a row is split by the plates on it into pieces
//   of a plate side each (1, 2, 3, 4, 6 or 8), so into at least the fewest such pieces that
//   make its length; a plate lies on at most 8 rows, so the pieces of all rows / 8;
// - its columns, in the same way.
// A network of one-stud lines thus needs a plate per 8 studs, and a strip 5 studs wide two per 8.
int64_t BaseplateLowerBound(const Bitmap32& bitmap, const Rect& baseplate);

// The same summed over the baseplates of a stud layout; 0 without studs.
int64_t PlateLowerBound(const Bitmap32& bitmap, const PlateLayout& layout);

} // namespace brastelin
