#pragma once

namespace brastelin {

struct Painting;
struct PaintSettings;
class RandomSource;

// Creates a new painting of the painting's type. Returns false when no new picture was made
// (an unknown type, or a grid with too few lines), in which case the views keep what they show.
bool StartBrastelin(Painting& painting, const PaintSettings& settings, RandomSource& random);

} // namespace brastelin
