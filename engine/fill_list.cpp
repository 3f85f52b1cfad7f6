#include "engine/fill_list.h"

#include "engine/bitmap32.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace brastelin {

namespace {

// Rows per band: a band of about this many bytes stays in the cache while its fills are made.
constexpr int64_t BandBytes = 64 * 1024;

// Asks for rows first .. end - 1 ahead of their first write. A plain fill gets its memory ahead
// from the hardware, which sees it walk forward; the fills of a band reach its lines in drawing
// order instead.
void PrefetchRows(const Bitmap32& bitmap, int32_t first, int32_t end) {
    if (first >= end) {
        return;
    }
    constexpr size_t CacheLine = 64;
    const auto* line = reinterpret_cast<const char*>(bitmap.Row(first));
    const auto* last = reinterpret_cast<const char*>(bitmap.Row(end - 1) + bitmap.Width());
    for (; line < last; line += CacheLine) {
        __builtin_prefetch(line, 1);
    }
}

} // namespace

void FillList::FillRect(const Rect& rect, Colour32 colour) {
    if (rect.Left < rect.Right && rect.Top < rect.Bottom) {
        fills_.push_back({rect, colour});
    }
}

void FillList::PaintInto(Bitmap32& bitmap) const {
    if (bitmap.Empty()) {
        return;
    }
    const int32_t height = bitmap.Height();
    const auto rowBytes = static_cast<int64_t>(bitmap.Width()) * sizeof(Colour32);
    const auto bandRows =
        static_cast<int32_t>(std::clamp<int64_t>(BandBytes / rowBytes, 1, height));
    const int32_t bands = (height + bandRows - 1) / bandRows;
    const auto inside = [&](const Fill& f) {
        return f.rect.Top < height && f.rect.Bottom > 0 && f.rect.Left < bitmap.Width() &&
               f.rect.Right > 0;
    };
    const auto firstBand = [&](const Fill& f) { return std::max(f.rect.Top, 0) / bandRows; };

    // The fills that start in each band, in drawing order: a counting sort by first band.
    std::vector<int32_t> bandStart(static_cast<size_t>(bands) + 1, 0);
    for (const Fill& f : fills_) {
        if (inside(f)) {
            ++bandStart[static_cast<size_t>(firstBand(f)) + 1];
        }
    }
    std::partial_sum(bandStart.begin(), bandStart.end(), bandStart.begin());
    std::vector<int32_t> starting(static_cast<size_t>(bandStart.back()));
    std::vector<int32_t> next(bandStart.begin(), bandStart.end() - 1);
    for (size_t i = 0; i < fills_.size(); ++i) {
        if (inside(fills_[i])) {
            starting[static_cast<size_t>(next[static_cast<size_t>(firstBand(fills_[i]))]++)] =
                static_cast<int32_t>(i);
        }
    }

    // The fills that reach into the current band, kept in drawing order.
    std::vector<int32_t> active;
    std::vector<int32_t> merged;
    for (int32_t band = 0; band < bands; ++band) {
        const int32_t top = band * bandRows;
        const int32_t bottom = std::min(top + bandRows, height);
        merged.clear();
        std::merge(active.begin(), active.end(), starting.begin() + bandStart[band],
                   starting.begin() + bandStart[band + 1], std::back_inserter(merged));
        active.swap(merged);
        PrefetchRows(bitmap, bottom, std::min(bottom + bandRows, height));
        for (int32_t i : active) {
            const Fill& f = fills_[static_cast<size_t>(i)];
            bitmap.FillRect(Rect{f.rect.Left, std::max(f.rect.Top, top), f.rect.Right,
                                 std::min(f.rect.Bottom, bottom)},
                            f.colour);
        }
        std::erase_if(active, [&](int32_t i) {
            return fills_[static_cast<size_t>(i)].rect.Bottom <= bottom;
        });
    }
}

} // namespace brastelin
