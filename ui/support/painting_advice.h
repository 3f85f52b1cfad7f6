#pragma once

#include <QString>

namespace brastelin {

struct Painting;
struct PaintSettings;

// Why the painting just made shows one colour, or why none could be made, naming the parameter
// to lower; empty when the painting needs no word. `created` tells whether a new painting was
// made at all.
QString PaintingAdvice(const Painting& painting, const PaintSettings& settings, bool created);

} // namespace brastelin
