#pragma once

#include <cstdint>
#include <span>

namespace brastelin {

struct Painting;

// Sorts Keys[1 .. N] ascending and carries IndexList along. Not stable: equal keys end in the
// order these exact gaps (1, 4, 13, 40, ...) leave them, and the colouring depends on that order.
void ShellSort(std::span<int32_t> Keys, std::span<int32_t> IndexList, int32_t N);

// After ShellSort of AreaSizes[1 .. AreaCount]: rewrites Areas and AreaSizes largest first.
void InvertVectors(Painting& painting, std::span<const int32_t> IndexList);

} // namespace brastelin
