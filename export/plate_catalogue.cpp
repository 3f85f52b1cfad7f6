#include "export/plate_catalogue.h"

#include <algorithm>

namespace brastelin {

namespace {

// For every width x height up to MaxCoveredSide: the fewest plates of a cover by straight cuts,
// and how to get it. Cut 0 means the rectangle is a plate; a positive cut splits off that many
// columns, a negative one that many rows.
class CoverTable {
public:
    CoverTable() {
        for (int32_t w = 1; w <= MaxCoveredSide; ++w) {
            for (int32_t h = 1; h <= MaxCoveredSide; ++h) {
                Solve(w, h);
            }
        }
    }
    int32_t Count(int32_t w, int32_t h) const { return count_[Index(w, h)]; }
    int32_t Cut(int32_t w, int32_t h) const { return cut_[Index(w, h)]; }

private:
    static size_t Index(int32_t w, int32_t h) {
        return static_cast<size_t>(w) * (MaxCoveredSide + 1) + static_cast<size_t>(h);
    }
    void Solve(int32_t w, int32_t h) {
        int32_t best = 1;
        int32_t cut = 0;
        if (CatalogueIndex(w, h) < 0) {
            best = w * h + 1;
            for (int32_t a = 1; a <= w / 2; ++a) {
                const int32_t n = Count(a, h) + Count(w - a, h);
                if (n < best) {
                    best = n;
                    cut = a;
                }
            }
            for (int32_t b = 1; b <= h / 2; ++b) {
                const int32_t n = Count(w, b) + Count(w, h - b);
                if (n < best) {
                    best = n;
                    cut = -b;
                }
            }
        }
        count_[Index(w, h)] = best;
        cut_[Index(w, h)] = cut;
    }

    std::array<int32_t, (MaxCoveredSide + 1) * (MaxCoveredSide + 1)> count_{};
    std::array<int32_t, (MaxCoveredSide + 1) * (MaxCoveredSide + 1)> cut_{};
};

const CoverTable& Table() {
    static const CoverTable table;
    return table;
}

} // namespace

int32_t CatalogueIndex(int32_t width, int32_t height) {
    const PlateSize size{std::min(width, height), std::max(width, height)};
    const auto found = std::find(PlateCatalogue.begin(), PlateCatalogue.end(), size);
    return found == PlateCatalogue.end() ? -1
                                         : static_cast<int32_t>(found - PlateCatalogue.begin());
}

std::string_view BaseplatePartNumber(int32_t width, int32_t height) {
    if (width != height) {
        return {};
    }
    return width == 32 ? "3811" : width == 48 ? "4186" : std::string_view();
}

int32_t PlatesToCover(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) {
        return 0;
    }
    // As CoverRectangle cuts rectangles beyond the table.
    if (width > MaxCoveredSide) {
        return PlatesToCover(MaxCoveredSide, height) +
               PlatesToCover(width - MaxCoveredSide, height);
    }
    if (height > MaxCoveredSide) {
        return PlatesToCover(width, MaxCoveredSide) + PlatesToCover(width, height - MaxCoveredSide);
    }
    return Table().Count(width, height);
}

void CoverRectangle(const Rect& rect, std::vector<PlacedPlate>& plates) {
    const int32_t w = rect.Width();
    const int32_t h = rect.Height();
    if (w <= 0 || h <= 0) {
        return;
    }
    // Beyond the table, strips a multiple of 8 wide lose nothing: 8 x 8 plates fill them.
    if (w > MaxCoveredSide) {
        CoverRectangle(Rect{rect.Left, rect.Top, rect.Left + MaxCoveredSide, rect.Bottom}, plates);
        CoverRectangle(Rect{rect.Left + MaxCoveredSide, rect.Top, rect.Right, rect.Bottom}, plates);
        return;
    }
    if (h > MaxCoveredSide) {
        CoverRectangle(Rect{rect.Left, rect.Top, rect.Right, rect.Top + MaxCoveredSide}, plates);
        CoverRectangle(Rect{rect.Left, rect.Top + MaxCoveredSide, rect.Right, rect.Bottom}, plates);
        return;
    }
    const int32_t cut = Table().Cut(w, h);
    if (cut == 0) {
        plates.push_back(PlacedPlate{rect, CatalogueIndex(w, h)});
    } else if (cut > 0) {
        CoverRectangle(Rect{rect.Left, rect.Top, rect.Left + cut, rect.Bottom}, plates);
        CoverRectangle(Rect{rect.Left + cut, rect.Top, rect.Right, rect.Bottom}, plates);
    } else {
        CoverRectangle(Rect{rect.Left, rect.Top, rect.Right, rect.Top - cut}, plates);
        CoverRectangle(Rect{rect.Left, rect.Top - cut, rect.Right, rect.Bottom}, plates);
    }
}

} // namespace brastelin
