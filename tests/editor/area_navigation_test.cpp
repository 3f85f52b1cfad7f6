#include "editor/area_edits.h"
#include "editor/area_navigation.h"
#include "engine/painting.h"

#include <gtest/gtest.h>
#include <memory>

namespace brastelin {
namespace {

// Areas of unequal sizes, so that a side faces more than one neighbour:
//   +------+---+---+
//   |      | 2 | 3 |
//   |  1   +---+---+
//   |      |   4   |
//   +--+---+---+---+
//   | 5|   6   | 7 |
//   +--+-------+---+
// with a slot without surface inside 6, as a grid with two lines in one place leaves, and a
// dead slot.
std::unique_ptr<Painting> Layout() {
    auto p = std::make_unique<Painting>();
    p->PaintWidth = 60;
    p->PaintHeight = 40;
    const Rect areas[] = {{0, 0, 30, 20},   {30, 0, 45, 10},  {45, 0, 60, 10},
                          {30, 10, 60, 20}, {0, 20, 10, 40},  {10, 20, 45, 40},
                          {45, 20, 60, 40}, {20, 20, 20, 40}, EmptyArea};
    for (const Rect& area : areas) {
        ++p->AreaCount;
        p->Areas[static_cast<size_t>(p->AreaCount)] = area;
    }
    return p;
}

TEST(AreaNavigation, AnArrowLeadsToTheAreaAcrossFromTheMiddleOfTheFacingSide) {
    const auto p = Layout();
    struct Case {
        int32_t from;
        Direction direction;
        int32_t to;
    } cases[] = {
        {1, Direction::Right, 4}, // 2 and 4 both touch; 4 faces the middle
        {2, Direction::Right, 3}, {3, Direction::Right, 0}, {2, Direction::Down, 4},
        {4, Direction::Up, 3}, // the middle lies on the line between 2 and 3: the one after it
        {4, Direction::Down, 7},  {1, Direction::Down, 6}, // past the slot without surface
        {6, Direction::Up, 1},    {6, Direction::Left, 5},  {5, Direction::Up, 1},
        {7, Direction::Left, 6},  {5, Direction::Left, 0},  {3, Direction::Left, 2},
        {8, Direction::Up, 0},    {9, Direction::Up, 0},    {10, Direction::Up, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NeighbourArea(*p, c.from, c.direction), c.to)
            << "from " << c.from << " way " << static_cast<int>(c.direction);
    }
}

TEST(AreaNavigation, KeyboardEditingStartsTopLeftAndEditsAtTheMiddleOfAnArea) {
    const auto p = Layout();
    EXPECT_EQ(FirstArea(*p), 1);
    for (int32_t slot = 1; slot <= 7; ++slot) {
        const BitmapPoint middle = AreaMiddle(*p, slot);
        EXPECT_EQ(AreaAt(*p, middle.X, middle.Y), slot) << slot;
    }
    p->Areas[1] = EmptyArea;
    EXPECT_EQ(FirstArea(*p), 2);
    EXPECT_FALSE(IsEditableArea(*p, 1));
    // A rectangle one pixel across has no pixel strictly inside, so no click or key reaches it.
    p->Areas[5] = {0, 20, 1, 40};
    EXPECT_FALSE(IsEditableArea(*p, 5));
    EXPECT_EQ(NeighbourArea(*p, 6, Direction::Left), 0);
    EXPECT_EQ(FirstArea(*std::make_unique<Painting>()), 0);
}

} // namespace
} // namespace brastelin
