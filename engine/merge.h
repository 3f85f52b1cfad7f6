#pragma once

namespace brastelin {

struct Painting;

// Joins aligned neighbours over slots 1 .. AreaCount: for each slot i in turn, every later slot
// j >= i that lies directly below it with the same columns, or directly right of it with the
// same rows, is absorbed in slot order, while slot i grows. Makes exactly the joins, in exactly
// the order, of the plain pairwise walk, but finds each partner by lookup instead of by scanning.
void MergeAlignedNeighbours(Painting& painting);

} // namespace brastelin
