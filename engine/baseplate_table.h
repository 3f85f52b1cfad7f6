#pragma once

#include <array>
#include <cstdint>

namespace brastelin {

// Pixels per baseplate, one pixel per stud or peg.
struct Baseplate {
    const char* Text; // the PlateBox item
    int32_t Horizontal;
    int32_t Vertical;
    bool Studs; // standard plates can be stacked on it
};

inline constexpr std::array<Baseplate, 8> BaseplateTable{{
    {"No baseplate", 16, 16, false},
    {"32 x 32 studs", 32, 32, true},
    {"48 x 48 studs", 48, 48, true},
    {"29 x 29 pegs", 29, 29, false},
    {"30 x 30 pegs", 30, 30, false},
    {"50 x 50 pegs", 50, 50, false},
    {"49 x 69 pegs", 49, 69, false},
    {"69 x 49 pegs", 69, 49, false},
}};

inline constexpr int NoBaseplate = 0;

// The row of a PlateBox item. An index without a row (no item chosen, or a stored value out of
// range) counts as "No baseplate" rather than reading past the table.
inline const Baseplate& BaseplateFor(int index) {
    const bool inTable = index >= 0 && index < static_cast<int>(BaseplateTable.size());
    return BaseplateTable[inTable ? index : NoBaseplate];
}

} // namespace brastelin
