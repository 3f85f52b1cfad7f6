#pragma once

#include <cstdint>

namespace brastelin {

// A rectangle of painting pixels covering x in [Left, Right) and y in [Top, Bottom).
struct Rect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    int32_t Width() const { return Right - Left; }
    int32_t Height() const { return Bottom - Top; }
    bool operator==(const Rect&) const = default;
};

// The marker of a dead slot: deleted, merged away or a split parent.
inline constexpr Rect EmptyArea{-1, -1, -1, -1};

inline bool IsLive(const Rect& area) {
    return area.Left >= 0;
}

} // namespace brastelin
