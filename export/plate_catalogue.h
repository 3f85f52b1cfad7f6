#pragma once

#include "engine/rect.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace brastelin {

// A standard plate, narrow side first; it may lie either way round.
struct PlateSize {
    int32_t Narrow;
    int32_t Long;
    bool operator==(const PlateSize&) const = default;
};

inline constexpr std::array<PlateSize, 17> PlateCatalogue{{
    {1, 1},
    {1, 2},
    {1, 3},
    {1, 4},
    {1, 6},
    {1, 8},
    {2, 2},
    {2, 3},
    {2, 4},
    {2, 6},
    {2, 8},
    {4, 4},
    {4, 6},
    {4, 8},
    {6, 6},
    {6, 8},
    {8, 8},
}};

// The part number of each catalogue plate, in catalogue order: the item number of an order and
// the name of the model part file alike. Every part lies with its long side along the model's x.
inline constexpr std::array<std::string_view, PlateCatalogue.size()> PlatePartNumbers{
    "3024", "3023", "3623", "3710", "3666", "3460", "3022", "3021", "3020",
    "3795", "3034", "3031", "3032", "3035", "3958", "3036", "41539"};

// The part number of a stud baseplate of that many studs, or an empty text when no standard
// baseplate has that size.
std::string_view BaseplatePartNumber(int32_t width, int32_t height);

// Surface of the largest plate: no plate covers more studs than this.
inline constexpr int32_t LargestPlateSurface = 64;
// No plate is longer than this on either side.
inline constexpr int32_t LongestPlateSide = 8;

// The catalogue entry of a plate lying either way round, or -1 when there is none.
int32_t CatalogueIndex(int32_t width, int32_t height);

// Rectangles up to this many studs on a side are covered from a table made once; a multiple
// of 8, so larger ones are cut into pieces of this size first.
inline constexpr int32_t MaxCoveredSide = 72;

// A plate laid on the picture: where, and which catalogue entry.
struct PlacedPlate {
    Rect Bounds;
    int32_t Size; // index into PlateCatalogue
};

// The fewest plates that cover a width x height rectangle by cutting it straight through, again
// and again, until every piece is a plate; the number of plates CoverRectangle lays.
int32_t PlatesToCover(int32_t width, int32_t height);

// Those plates, placed on `rect`, appended to `plates`; any size of rectangle.
void CoverRectangle(const Rect& rect, std::vector<PlacedPlate>& plates);

} // namespace brastelin
