#pragma once

#include <algorithm>
#include <cstdint>

namespace brastelin {

// What a scroll bar, spin edit or list accepts. A control clamps a value outside its range; a
// list has no item there and takes its first one instead.
struct Range {
    int32_t Min;
    int32_t Max;
    bool OutsideMeansFirst = false;

    bool Contains(int32_t value) const { return value >= Min && value <= Max; }
    int32_t Fit(int32_t value) const {
        if (OutsideMeansFirst && !Contains(value)) {
            return Min;
        }
        return std::clamp(value, Min, Max);
    }
};

inline constexpr Range GridSizeRange{2, 32};
inline constexpr Range MinBarRange{1, 80};
inline constexpr Range WidthBarRange{1, 40};
inline constexpr Range IterBarRange{1, 7};
inline constexpr Range RatioBarRange{25, 40};
inline constexpr Range MaxCellBarRange{20, 80};
inline constexpr Range ColourShareRange{0, 100};
inline constexpr Range ManualSizeRange{48, 4800};
inline constexpr Range PlateCountRange{1, 24};
inline constexpr Range PlateBoxRange{0, 7, true}; // item 0 is "No baseplate"

// Every painting the program can make: from one 16-pixel baseplate to the largest manual size.
inline constexpr Range PaintSideRange{16, 4800};

// The painting type a stored number stands for: its low byte 1 is type 1, anything else type 2.
inline uint8_t PaintTypeOf(int32_t stored) {
    return static_cast<uint8_t>(stored & 0xFF) == 1 ? 1 : 2;
}

} // namespace brastelin
