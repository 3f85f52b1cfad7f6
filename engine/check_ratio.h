#pragma once

#include <cstdint>

namespace brastelin {

struct Painting;

// Undoes the cross cut of a column (Orientation 1) or row (Orientation 2) of a fresh four-way
// split in slots Base + 1 .. Base + 4 when it left a child longer than limit to one side.
void CheckRatio(Painting& painting, int32_t Base, int32_t Orientation, float limit);

} // namespace brastelin
