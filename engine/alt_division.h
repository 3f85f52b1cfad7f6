#pragma once

#include <cstdint>
#include <vector>

namespace brastelin {

struct Painting;
struct PaintSettings;
class RandomSource;

// Where the next line of a side stands after the line at x: a step of twice the pen width plus
// 5r pixels, moved down onto a multiple of 4.
int32_t NextGridLine(int32_t x, int32_t PenWidth, int32_t r);

// The lines across one side of `length` pixels: 0 first and `length` last, the others by
// NextGridLine with r drawn below 2 x GridValue, for as long as a line stays more than two pen
// widths short of the far side. PenWidth and GridValue must be at least 1.
std::vector<int32_t> DrawGridLines(int32_t length, int32_t PenWidth, int32_t GridValue,
                                   RandomSource& random);

// The irregular grid, each list ascending with 0 first and the canvas side last. Column a of
// nx - 1 columns spans ColumnEdges[a - 1] .. ColumnEdges[a]; rows likewise.
struct GridLines {
    std::vector<int32_t> ColumnEdges;
    std::vector<int32_t> RowEdges;

    int64_t CellCount() const;
};

// Brings a grid with more cells than the area tables hold within MaxAreas: keeps every k-th
// line of a side, counted from 0, and always the far edge. Each factor is raised in turn on the
// side that has more cells, and only as far as needed. The kept lines still lie on multiples of
// 4 and the last column and row only grow, so the grid follows the same rules.
void FitGridToTables(GridLines& grid);

struct FusingResult {
    int32_t Attempts = 0;
    int64_t MergedSurface = 0;
    int32_t LiveCount = 0; // cells that are still areas
};

// Whether fusing stops after an attempt: when the attempts pass half the cells, or else when
// the fused blocks cover more than SurfacePercent of the canvas. Both tests are strict.
bool FusingStops(int32_t Attempts, int32_t CellCount, int64_t MergedSurface, int32_t paintWidth,
                 int32_t paintHeight, int32_t SurfacePercent);

// Writes the cells of the grid (fitted to the tables first) into slots 1 .. cell count, column
// by column and top to bottom within a column, with their surfaces, then fuses random blocks of
// 2 or 3 by 2 or 3 cells when the grid has at least five columns and five rows. A block keeps
// the slot of its top-left cell, never takes in the last column or row, and the cells it
// swallows become EmptyArea with size 0. AreaCount is the cell count; the table is not sorted.
FusingResult DivideGrid(Painting& painting, GridLines grid, int32_t SurfacePercent,
                        RandomSource& random);

// The second painting type: an irregular grid with fused blocks, sorted largest first, then
// coloured and drawn. Returns false, leaving the tables and the bitmap as they were, when the
// canvas has room for fewer than two columns or two rows.
bool MakeAltBrastelin(Painting& painting, const PaintSettings& settings, RandomSource& random);

} // namespace brastelin
