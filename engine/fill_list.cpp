#include "engine/fill_list.h"

#include "engine/bitmap32.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <numeric>

namespace brastelin {

namespace {

// What a row of fills that claim to cover everything must not leave behind (checked in debug
// builds only).
[[maybe_unused]] constexpr Colour32 Uncovered = 0x00C0FFEE;

} // namespace

void FillList::FillRect(const Rect& rect, Colour32 colour) {
    if (rect.Left < rect.Right && rect.Top < rect.Bottom) {
        fills_.push_back({rect, colour});
    }
}

void FillList::PaintInto(Bitmap32& bitmap, CanvasCover cover,
                         const std::function<void(std::span<Colour32>)>& finish) const {
    if (bitmap.Empty()) {
        return;
    }
    const int32_t width = bitmap.Width();
    const int32_t height = bitmap.Height();

    // The fills clipped to the bitmap, in drawing order, and the rows where one begins or ends.
    std::vector<Fill> clipped;
    std::vector<uint8_t> changes(static_cast<size_t>(height) + 1, 0);
    for (const Fill& f : fills_) {
        const Rect r{std::max(f.rect.Left, 0), std::max(f.rect.Top, 0),
                     std::min(f.rect.Right, width), std::min(f.rect.Bottom, height)};
        if (r.Left < r.Right && r.Top < r.Bottom) {
            clipped.push_back({r, f.colour});
            changes[static_cast<size_t>(r.Top)] = 1;
            changes[static_cast<size_t>(r.Bottom)] = 1;
        }
    }
    // The fills that begin on each row, in drawing order: a counting sort by top row.
    std::vector<int32_t> rowStart(static_cast<size_t>(height) + 1, 0);
    for (const Fill& f : clipped) {
        ++rowStart[static_cast<size_t>(f.rect.Top) + 1];
    }
    std::partial_sum(rowStart.begin(), rowStart.end(), rowStart.begin());
    std::vector<int32_t> starting(clipped.size());
    std::vector<int32_t> next(rowStart.begin(), rowStart.end() - 1);
    for (size_t i = 0; i < clipped.size(); ++i) {
        starting[static_cast<size_t>(next[static_cast<size_t>(clipped[i].rect.Top)]++)] =
            static_cast<int32_t>(i);
    }

    // Rows that repeated before still do where no fill begins or ends; read before writing
    // rows forgets them.
    const std::vector<uint8_t> repeatedBefore(bitmap.RepeatedRows().begin(),
                                              bitmap.RepeatedRows().end());
    // The fills that reach the current row, kept in drawing order.
    std::vector<int32_t> active;
    std::vector<int32_t> merged;
    std::vector<Colour32> row(static_cast<size_t>(width));
    for (int32_t y = 0; y < height; ++y) {
        const bool change = changes[static_cast<size_t>(y)] != 0;
        // Otherwise the row takes the same fills as the row above, over the same pixels.
        const bool repeats =
            y > 0 && !change &&
            (cover == CanvasCover::Tiled || repeatedBefore[static_cast<size_t>(y)]);
        if (!repeats) {
            if (change) {
                merged.clear();
                std::merge(active.begin(), active.end(), starting.begin() + rowStart[y],
                           starting.begin() + rowStart[y + 1], std::back_inserter(merged));
                active.swap(merged);
                std::erase_if(active, [&](int32_t i) {
                    return clipped[static_cast<size_t>(i)].rect.Bottom <= y;
                });
            }
            if (cover == CanvasCover::Unknown) {
                std::copy_n(bitmap.Row(y), width, row.begin());
            } else {
#ifndef NDEBUG
                std::fill(row.begin(), row.end(), Uncovered);
#endif
            }
            for (int32_t i : active) {
                const Fill& f = clipped[static_cast<size_t>(i)];
                FillPixels(row.data() + f.rect.Left, f.rect.Width(), f.colour);
            }
            assert(cover == CanvasCover::Unknown || std::ranges::find(row, Uncovered) == row.end());
            if (finish) {
                finish(row);
            }
        }
        bitmap.WriteRow(y, row, repeats);
    }
}

} // namespace brastelin
