#include "engine/merge.h"

#include "engine/painting.h"

#include <algorithm>
#include <array>
#include <vector>

namespace brastelin {

namespace {

// Only slots whose Left and Top are both 0 or more take part in a join.
bool Joinable(const Rect& r) {
    return r.Left >= 0 && r.Top >= 0;
}

// One side of a slot as a partner sees it, and the slot's number. A slot below A matches on
// (Left, Right, Top) = (A.Left, A.Right, A.Bottom); a slot right of A on (Top, Bottom, Left) =
// (A.Top, A.Bottom, A.Right).
struct Entry {
    std::array<int32_t, 3> key;
    int32_t slot;
    bool operator<(const Entry& other) const {
        return key != other.key ? key < other.key : slot < other.slot;
    }
};

// Slots sorted by one kind of key, then by slot number. The partners of one key form a run in
// which a binary search finds the first slot at or after the walk's position.
class PartnerIndex {
public:
    template <typename KeyOf> PartnerIndex(const Painting& p, int32_t n, KeyOf keyOf) {
        entries_.reserve(static_cast<size_t>(n));
        for (int32_t slot = 1; slot <= n; ++slot) {
            if (Joinable(p.Areas[slot])) {
                entries_.push_back({keyOf(p.Areas[slot]), slot});
            }
        }
        std::sort(entries_.begin(), entries_.end());
    }

    // The first joinable slot at or after `from` whose key is `key`; 0 when there is none.
    // Slots absorbed since the index was built are skipped: they are dead now.
    int32_t FirstFrom(const Painting& p, const std::array<int32_t, 3>& key, int32_t from) const {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), Entry{key, from});
        for (; it != entries_.end() && it->key == key; ++it) {
            if (Joinable(p.Areas[it->slot])) {
                return it->slot;
            }
        }
        return 0;
    }

private:
    std::vector<Entry> entries_;
};

std::array<int32_t, 3> BelowKey(const Rect& r) {
    return {r.Left, r.Right, r.Top};
}
std::array<int32_t, 3> RightKey(const Rect& r) {
    return {r.Top, r.Bottom, r.Left};
}

} // namespace

void MergeAlignedNeighbours(Painting& p) {
    const int32_t n = p.AreaCount;
    // Slots after i change only by dying, so their keys stay as indexed.
    const PartnerIndex below(p, n, BelowKey);
    const PartnerIndex right(p, n, RightKey);

    for (int32_t i = 1; i <= n - 1; ++i) {
        Rect& a = p.Areas[i];
        if (!Joinable(a)) {
            continue;
        }
        // The walk starts at i itself: an area of no height or no width joins "itself" and
        // is emptied, exactly as the pairwise walk does.
        if (a.Bottom == a.Top || a.Right == a.Left) {
            a = EmptyArea;
            continue;
        }
        int32_t from = i + 1;
        for (;;) {
            const int32_t under = below.FirstFrom(p, {a.Left, a.Right, a.Bottom}, from);
            const int32_t beside = right.FirstFrom(p, {a.Top, a.Bottom, a.Right}, from);
            if (under == 0 && beside == 0) {
                break;
            }
            // The walk meets the lower slot number first; at one slot the join below is tested
            // before the join to the right.
            if (under != 0 && (beside == 0 || under <= beside)) {
                a.Bottom = p.Areas[under].Bottom;
                p.Areas[under] = EmptyArea;
                from = under + 1;
            } else {
                a.Right = p.Areas[beside].Right;
                p.Areas[beside] = EmptyArea;
                from = beside + 1;
            }
        }
    }
}

} // namespace brastelin
