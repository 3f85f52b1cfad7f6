#include "editor/area_navigation.h"

#include "engine/painting.h"

#include <limits>
#include <tuple>

namespace brastelin {

namespace {

// A rectangle turned so that the direction looks right: the search is then written once.
Rect Turned(const Rect& r, Direction direction) {
    switch (direction) {
    case Direction::Right:
        return r;
    case Direction::Left:
        return {-r.Right, r.Top, -r.Left, r.Bottom};
    case Direction::Down:
        return {r.Top, r.Left, r.Bottom, r.Right};
    case Direction::Up:
        return {-r.Bottom, r.Left, -r.Top, r.Right};
    }
    return r;
}

// How far a span lies from a line across it: 0 when it holds the line.
int32_t DistanceFromLine(int32_t top, int32_t bottom, int32_t line) {
    return line < top ? top - line : line >= bottom ? line - bottom + 1 : 0;
}

} // namespace

bool IsEditableArea(const Painting& p, int32_t slot) {
    if (slot < 1 || slot > p.AreaCount) {
        return false;
    }
    const Rect& area = p.Areas[static_cast<size_t>(slot)];
    return IsLive(area) && area.Width() >= 2 && area.Height() >= 2;
}

int32_t FirstArea(const Painting& p) {
    int32_t first = 0;
    for (int32_t slot = 1; slot <= p.AreaCount; ++slot) {
        if (!IsEditableArea(p, slot)) {
            continue;
        }
        const Rect& area = p.Areas[static_cast<size_t>(slot)];
        const Rect* best = first != 0 ? &p.Areas[static_cast<size_t>(first)] : nullptr;
        if (best == nullptr || std::tie(area.Top, area.Left) < std::tie(best->Top, best->Left)) {
            first = slot;
        }
    }
    return first;
}

int32_t NeighbourArea(const Painting& p, int32_t slot, Direction direction) {
    if (!IsEditableArea(p, slot)) {
        return 0;
    }
    const Rect from = Turned(p.Areas[static_cast<size_t>(slot)], direction);
    const int32_t middle = from.Top + from.Height() / 2;
    int32_t found = 0;
    auto bestKey = std::make_tuple(std::numeric_limits<int32_t>::max(), 0);
    for (int32_t other = 1; other <= p.AreaCount; ++other) {
        if (other == slot || !IsEditableArea(p, other)) {
            continue;
        }
        const Rect to = Turned(p.Areas[static_cast<size_t>(other)], direction);
        if (to.Left < from.Right || to.Top >= from.Bottom || to.Bottom <= from.Top) {
            continue;
        }
        const auto key =
            std::make_tuple(to.Left - from.Right, DistanceFromLine(to.Top, to.Bottom, middle));
        if (found == 0 || key < bestKey) {
            found = other;
            bestKey = key;
        }
    }
    return found;
}

BitmapPoint AreaMiddle(const Painting& p, int32_t slot) {
    const Rect& area = p.Areas[static_cast<size_t>(slot)];
    return {area.Left + area.Width() / 2, area.Top + area.Height() / 2};
}

} // namespace brastelin
