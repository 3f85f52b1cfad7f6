#pragma once

#include "engine/rect.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace brastelin {

// How a painting is laid out on baseplates, one pixel per stud or peg. Plates are counted in
// reading order, left to right, then top to bottom; those on the right and bottom edge are cut
// short when the painting is not a whole number of plates.
struct PlateLayout {
    int32_t PlateWidth = 0; // studs or pegs per baseplate
    int32_t PlateHeight = 0;
    int32_t Across = 0;
    int32_t Down = 0;
    int32_t PaintWidth = 0;
    int32_t PaintHeight = 0;
    bool HasBaseplates = false; // false: the whole painting counts as one piece
    bool Studs = false;         // standard plates can cover it

    int32_t PlateCount() const { return Across * Down; }
    // The pixels of plate `index` (0-based, reading order).
    Rect PlateRect(int32_t index) const;
};

// The layout of a painting of that size on the baseplate of a PlateBox item; "No baseplate"
// (or an item without a row) gives one piece.
PlateLayout LayoutOf(int plateItem, int32_t paintWidth, int32_t paintHeight);

// Throws std::runtime_error naming the file when the layout has no stud baseplates for `what`
// ("a wanted list") to be built on.
void RequireStudBaseplates(const std::filesystem::path& file, const PlateLayout& layout,
                           std::string_view what);

} // namespace brastelin
