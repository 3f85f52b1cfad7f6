#pragma once

#include <cstdint>

namespace brastelin {

struct Painting;
struct PaintSettings;
class RandomSource;

// Number of slots the four-way division of the given depth uses (4 + 16 + ... + 4^depth).
int32_t DivisionSlots(int32_t depth);

// The first painting type's division: clears the bitmap and fills the area table with the
// recursive four-way split of FrameRect. Leaves the table unsorted and uncoloured.
void DivideFourWay(Painting& painting, const PaintSettings& settings, RandomSource& random);

// Divides as above, then colours and draws the painting.
void MakeBrastelin(Painting& painting, const PaintSettings& settings, RandomSource& random);

} // namespace brastelin
