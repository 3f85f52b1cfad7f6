#include "engine/alt_division.h"

#include "engine/alt_post_process.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/random_source.h"
#include "engine/shell_sort.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace brastelin {

namespace {

int64_t CellsAlong(const std::vector<int32_t>& edges, int64_t factor) {
    const auto cells = static_cast<int64_t>(edges.size()) - 1;
    return (cells + factor - 1) / factor;
}

// Every factor-th line from 0, and the far edge, so the last cell takes in the original last.
std::vector<int32_t> EveryNthLine(const std::vector<int32_t>& edges, int64_t factor) {
    std::vector<int32_t> kept;
    const auto last = static_cast<int64_t>(edges.size()) - 1;
    for (int64_t i = 0; i < last; i += factor) {
        kept.push_back(edges[static_cast<size_t>(i)]);
    }
    kept.push_back(edges.back());
    return kept;
}

// A block of cells: columns a0 .. a0 + du and rows b0 .. b0 + dv, counted from 1.
struct Block {
    int32_t a0;
    int32_t b0;
    int32_t du;
    int32_t dv;
};

// The four draws of every attempt, in this order, whether the block then fits or not. Its last
// column is at most nx - 2 and its last row at most ny - 2.
Block DrawBlock(int32_t nx, int32_t ny, RandomSource& random) {
    const int32_t du = random.Draw(2) + 1;
    const int32_t dv = random.Draw(2) + 1;
    const int32_t a0 = random.Draw(nx - du - 2) + 1;
    const int32_t b0 = random.Draw(ny - dv - 2) + 1;
    return {a0, b0, du, dv};
}

// The grid's cells in their slots, numbered column by column, and which are taken by a block.
struct CellTable {
    Painting& painting;
    int32_t rowsOfCells;
    std::vector<bool> CellTaken;

    int32_t SlotOf(int32_t a, int32_t b) const { return (a - 1) * rowsOfCells + b; }

    bool IsFree(const Block& block) const {
        for (int32_t a = block.a0; a <= block.a0 + block.du; ++a) {
            for (int32_t b = block.b0; b <= block.b0 + block.dv; ++b) {
                if (CellTaken[SlotOf(a, b)]) {
                    return false;
                }
            }
        }
        return true;
    }

    // The top-left cell takes the whole block; the others give way to it.
    void Fuse(const Block& block, FusingResult& result) {
        const int32_t owner = SlotOf(block.a0, block.b0);
        const int32_t farCorner = SlotOf(block.a0 + block.du, block.b0 + block.dv);
        Rect& area = painting.Areas[owner];
        area.Right = painting.Areas[farCorner].Right;
        area.Bottom = painting.Areas[farCorner].Bottom;
        painting.AreaSizes[owner] = area.Width() * area.Height();
        result.MergedSurface += painting.AreaSizes[owner];
        for (int32_t a = block.a0; a <= block.a0 + block.du; ++a) {
            for (int32_t b = block.b0; b <= block.b0 + block.dv; ++b) {
                const int32_t slot = SlotOf(a, b);
                CellTaken[slot] = true;
                if (slot != owner) {
                    painting.Areas[slot] = EmptyArea;
                    painting.AreaSizes[slot] = 0;
                    --result.LiveCount;
                }
            }
        }
    }
};

void LayCells(Painting& p, const GridLines& grid) {
    const std::vector<int32_t>& cols = grid.ColumnEdges;
    const std::vector<int32_t>& rows = grid.RowEdges;
    p.AreaCount = 0;
    for (size_t a = 0; a + 1 < cols.size(); ++a) {
        for (size_t b = 0; b + 1 < rows.size(); ++b) {
            ++p.AreaCount;
            const Rect cell{cols[a], rows[b], cols[a + 1], rows[b + 1]};
            p.Areas[p.AreaCount] = cell;
            p.AreaSizes[p.AreaCount] = cell.Width() * cell.Height();
        }
    }
}

void SortLargestFirst(Painting& p) {
    std::vector<int32_t> IndexList(static_cast<size_t>(p.AreaCount) + 1);
    std::iota(IndexList.begin(), IndexList.end(), 0);
    ShellSort(p.AreaSizes, IndexList, p.AreaCount);
    InvertVectors(p, IndexList);
}

} // namespace

int32_t NextGridLine(int32_t x, int32_t PenWidth, int32_t r) {
    return (x + 2 * PenWidth + 5 * r) / 4 * 4;
}

std::vector<int32_t> DrawGridLines(int32_t length, int32_t PenWidth, int32_t GridValue,
                                   RandomSource& random) {
    std::vector<int32_t> edges;
    int32_t x = 0;
    while (x < length - 2 * PenWidth) {
        edges.push_back(x);
        x = NextGridLine(x, PenWidth, random.Draw(2 * GridValue));
    }
    edges.push_back(length);
    return edges;
}

int64_t GridLines::CellCount() const {
    return CellsAlong(ColumnEdges, 1) * CellsAlong(RowEdges, 1);
}

void FitGridToTables(GridLines& grid) {
    int64_t columnFactor = 1;
    int64_t rowFactor = 1;
    while (CellsAlong(grid.ColumnEdges, columnFactor) * CellsAlong(grid.RowEdges, rowFactor) >
           MaxAreas) {
        if (CellsAlong(grid.ColumnEdges, columnFactor) >= CellsAlong(grid.RowEdges, rowFactor)) {
            ++columnFactor;
        } else {
            ++rowFactor;
        }
    }
    if (columnFactor > 1) {
        grid.ColumnEdges = EveryNthLine(grid.ColumnEdges, columnFactor);
    }
    if (rowFactor > 1) {
        grid.RowEdges = EveryNthLine(grid.RowEdges, rowFactor);
    }
}

bool FusingStops(int32_t Attempts, int32_t CellCount, int64_t MergedSurface, int32_t paintWidth,
                 int32_t paintHeight, int32_t SurfacePercent) {
    if (Attempts > CellCount / 2.0) {
        return true;
    }
    const double canvas = static_cast<double>(paintWidth) * paintHeight;
    return static_cast<double>(MergedSurface) / canvas > SurfacePercent / 100.0;
}

FusingResult DivideGrid(Painting& p, GridLines grid, int32_t SurfacePercent, RandomSource& random) {
    FitGridToTables(grid);
    LayCells(p, grid);
    const int32_t cellCount = p.AreaCount;
    FusingResult result{0, 0, cellCount};
    const auto nx = static_cast<int32_t>(grid.ColumnEdges.size());
    const auto ny = static_cast<int32_t>(grid.RowEdges.size());
    if (nx <= 5 || ny <= 5) {
        return result;
    }
    CellTable cells{p, ny - 1, std::vector<bool>(static_cast<size_t>(cellCount) + 1)};
    do {
        const Block block = DrawBlock(nx, ny, random);
        if (cells.IsFree(block)) {
            cells.Fuse(block, result);
        }
        ++result.Attempts;
    } while (!FusingStops(result.Attempts, cellCount, result.MergedSurface, p.PaintWidth,
                          p.PaintHeight, SurfacePercent));
    return result;
}

bool MakeAltBrastelin(Painting& p, const PaintSettings& settings, RandomSource& random) {
    // Values outside the panel's ranges would stall the line loop or overflow its draws.
    const int32_t pen = std::clamp(settings.WidthBar, 1, 40);
    const int32_t gridValue = std::clamp(settings.GridSize, 2, 32);
    GridLines grid;
    grid.ColumnEdges = DrawGridLines(p.PaintWidth, pen, gridValue, random);
    grid.RowEdges = DrawGridLines(p.PaintHeight, pen, gridValue, random);
    if (grid.ColumnEdges.size() < 3 || grid.RowEdges.size() < 3) {
        // No painting: the bitmap keeps the picture the views and the tables still show.
        return false;
    }
    p.PaintBitmap.Resize(p.PaintWidth, p.PaintHeight);

    const FusingResult fusing = DivideGrid(p, std::move(grid), settings.MaxCellBar, random);
    SortLargestFirst(p);
    p.AreaCount = fusing.LiveCount;
    AltPostProcess(p, settings, random, CanvasCover::Tiled);
    return true;
}

} // namespace brastelin
