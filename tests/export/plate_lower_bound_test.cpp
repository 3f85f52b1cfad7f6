#include "engine/bitmap32.h"
#include "export/colour_rects.h"
#include "export/parts_list.h"
#include "export/plate_catalogue.h"
#include "export/plate_lower_bound.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brastelin {
namespace {

constexpr Colour32 Ink = 0xFF000000;
constexpr Colour32 Paper = 0xFFFFFFFF;

// A picture drawn as rows of text, '#' for ink and '.' for paper.
Bitmap32 Drawn(const std::vector<std::string>& rows) {
    Bitmap32 bitmap;
    bitmap.Resize(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()));
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        for (int32_t x = 0; x < bitmap.Width(); ++x) {
            bitmap.SetPixel(
                x, y, rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#' ? Ink : Paper);
        }
    }
    return bitmap;
}

Rect Whole(const Bitmap32& bitmap) {
    return Rect{0, 0, bitmap.Width(), bitmap.Height()};
}

// The fewest plates that cover a set of cells exactly, by trying every plate on the first
// uncovered cell: slow, but it knows no rule of the bound.
class ExhaustiveCover {
public:
    ExhaustiveCover(std::vector<std::vector<bool>> cells, int64_t atMost)
        : cells_(std::move(cells)), best_(atMost) {
        for (const auto& row : cells_) {
            for (const bool cell : row) {
                left_ += cell ? 1 : 0;
            }
        }
        Search(0);
    }
    int64_t Fewest() const { return best_; }

private:
    void Search(int64_t used) {
        if (left_ == 0) {
            best_ = std::min(best_, used);
            return;
        }
        if (used + (left_ + LargestPlateSurface - 1) / LargestPlateSurface >= best_) {
            return;
        }
        size_t y = 0;
        size_t x = 0;
        while (!cells_[y][x]) {
            if (++x == cells_[y].size()) {
                x = 0;
                ++y;
            }
        }
        for (const PlateSize& plate : PlateCatalogue) {
            for (const bool turned : {false, true}) {
                if (turned && plate.Narrow == plate.Long) {
                    continue;
                }
                const size_t w = static_cast<size_t>(turned ? plate.Long : plate.Narrow);
                const size_t h = static_cast<size_t>(turned ? plate.Narrow : plate.Long);
                if (Fits(x, y, w, h)) {
                    Set(x, y, w, h, false);
                    Search(used + 1);
                    Set(x, y, w, h, true);
                }
            }
        }
    }
    bool Fits(size_t x, size_t y, size_t w, size_t h) const {
        if (y + h > cells_.size() || x + w > cells_[y].size()) {
            return false;
        }
        for (size_t j = y; j < y + h; ++j) {
            for (size_t i = x; i < x + w; ++i) {
                if (!cells_[j][i]) {
                    return false;
                }
            }
        }
        return true;
    }
    void Set(size_t x, size_t y, size_t w, size_t h, bool uncovered) {
        for (size_t j = y; j < y + h; ++j) {
            for (size_t i = x; i < x + w; ++i) {
                cells_[j][i] = uncovered;
            }
        }
        left_ += static_cast<int64_t>(w * h) * (uncovered ? 1 : -1);
    }

    std::vector<std::vector<bool>> cells_;
    int64_t left_ = 0;
    int64_t best_;
};

// The fewest plates of any cover of the whole picture: its regions one by one.
int64_t FewestPlates(const Bitmap32& bitmap) {
    const ColourRects rects = SplitIntoColourRects(bitmap, Whole(bitmap));
    int64_t total = 0;
    for (size_t region = 0; region < rects.RegionSurfaces.size(); ++region) {
        std::vector<std::vector<bool>> cells(
            static_cast<size_t>(bitmap.Height()),
            std::vector<bool>(static_cast<size_t>(bitmap.Width())));
        std::vector<PlacedPlate> guillotine;
        for (const ColourRect& rect : rects.Rects) {
            if (rect.Region != static_cast<int32_t>(region)) {
                continue;
            }
            CoverRectangle(rect.Bounds, guillotine);
            for (int32_t y = rect.Bounds.Top; y < rect.Bounds.Bottom; ++y) {
                for (int32_t x = rect.Bounds.Left; x < rect.Bounds.Right; ++x) {
                    cells[static_cast<size_t>(y)][static_cast<size_t>(x)] = true;
                }
            }
        }
        total +=
            ExhaustiveCover(std::move(cells), static_cast<int64_t>(guillotine.size())).Fewest();
    }
    return total;
}

struct Shape {
    const char* name;
    std::vector<std::string> rows;
    int64_t bound; // worked out by hand
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

class LowerBoundOfShape : public ::testing::TestWithParam<Shape> {};

// The bound counts what it should and never exceeds the fewest plates a search over every
// cover finds.
TEST_P(LowerBoundOfShape, HoldsForEveryCover) {
    const Shape& shape = GetParam();
    const Bitmap32 bitmap = Drawn(shape.rows);
    const int64_t bound = BaseplateLowerBound(bitmap, Whole(bitmap));
    EXPECT_EQ(bound, shape.bound);
    EXPECT_LE(bound, FewestPlates(bitmap));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, LowerBoundOfShape,
    ::testing::Values(
        // 1 x 9: a plate per 8 studs of a line, not 1 for 9 studs.
        Shape{"LineOfNine", {"#########"}, 2},
        // 5 x 9 of ink: every column is 4 + 1 at best, two pieces per column over 9 columns.
        Shape{
            "FiveWideStrip", {"#########", "#########", "#########", "#########", "#########"}, 3},
        // A one-stud cross on paper: no plate wider than one stud fits the ink, so its 17 studs
        // need 3; the four paper squares of 4 x 4 one each.
        Shape{"Cross",
              {"....#....", "....#....", "....#....", "....#....", "#########", "....#....",
               "....#....", "....#....", "....#...."},
              3 + 4},
        // A ring of 7 x 7 around paper of 5 x 5: the longest plate in the ring is 1 x 6, so its
        // 24 studs need 4; 4 x 4 is the largest plate in the paper, so its 25 studs need 2.
        Shape{"Ring",
              {"#######", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#######"},
              4 + 2},
        // An L of ink beside paper: 18 studs by at most 2 x 6, and 12 by at most 2 x 4.
        Shape{"Ell", {"##....", "##....", "##....", "######", "######"}, 2 + 2}));

TEST(BaseplateLowerBound, HoldsForEveryCoverOfSmallRectangles) {
    for (int32_t width = 1; width <= 9; ++width) {
        for (int32_t height = width; height <= 9; ++height) {
            Bitmap32 bitmap;
            bitmap.Resize(width, height);
            bitmap.Clear(Ink);
            EXPECT_LE(BaseplateLowerBound(bitmap, Whole(bitmap)), FewestPlates(bitmap))
                << width << " x " << height;
        }
    }
}

// Worked out by hand on one baseplate of 32 x 32 studs.
TEST(BaseplateLowerBound, CountsRowsAndColumnsAroundASquare) {
    Bitmap32 bitmap;
    bitmap.Resize(32, 32);
    bitmap.Clear(Paper);
    bitmap.FillRect(Rect{10, 10, 20, 20}, Ink);
    // Paper: 22 rows of 32 (4 pieces each) and 10 rows of 10 + 12 (2 + 2) make 128 pieces, or
    // 16 plates; the same down the columns; 924 studs alone would need only 15. The ink square:
    // 10 rows of 2 pieces, 3 plates.
    EXPECT_EQ(BaseplateLowerBound(bitmap, Whole(bitmap)), 16 + 3);
}

TEST(BaseplateLowerBound, CountsTwoRegionsOfOneColourApart) {
    // Squares touching only at a corner are two regions: plates cannot hold them together.
    Bitmap32 bitmap;
    bitmap.Resize(32, 32);
    bitmap.Clear(Paper);
    bitmap.FillRect(Rect{0, 0, 4, 4}, Ink);
    bitmap.FillRect(Rect{4, 4, 8, 8}, Ink);
    EXPECT_EQ(BaseplateLowerBound(bitmap, Whole(bitmap)), 1 + 1 + (1024 - 32 + 63) / 64);
}

} // namespace
} // namespace brastelin
