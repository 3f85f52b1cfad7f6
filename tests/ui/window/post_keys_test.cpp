// The editor by keys alone: Tab to the painting, arrows from area to area, digits recolour,
// Shift and an arrow merge, C and Shift+C cut; each a step that Ctrl+Z takes back to the very
// pixels before it, and each key that can do nothing says why.
#include "editor/area_edits.h"
#include "editor/area_navigation.h"
#include "tests/ui/window/window_fixture.h"
#include "ui/widgets/image_view.h"

#include <QApplication>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <map>
#include <queue>
#include <vector>

using brastelin::Direction;
using brastelin::ImageView;
using brastelin::Painting;
using brastelin::Rect;

namespace {

constexpr std::pair<Direction, Qt::Key> Arrows[] = {
    {Direction::Left, Qt::Key_Left},
    {Direction::Right, Qt::Key_Right},
    {Direction::Up, Qt::Key_Up},
    {Direction::Down, Qt::Key_Down},
};

Qt::Key ArrowOf(Direction direction) {
    for (const auto& [way, key] : Arrows) {
        if (way == direction) {
            return key;
        }
    }
    return Qt::Key_unknown;
}

// Whether b lies beyond a's side that way and shares all of it, so the two make one rectangle.
bool SharesWholeSide(const Rect& a, const Rect& b, Direction direction) {
    switch (direction) {
    case Direction::Left:
        return SharesWholeSide(b, a, Direction::Right);
    case Direction::Right:
        return b.Left == a.Right && b.Top == a.Top && b.Bottom == a.Bottom;
    case Direction::Up:
        return SharesWholeSide(b, a, Direction::Down);
    case Direction::Down:
        return b.Top == a.Bottom && b.Left == a.Left && b.Right == a.Right;
    }
    return false;
}

} // namespace

class PostKeys : public WindowTest {
protected:
    void SetUp() override {
        // A small painting of few areas, the same on every run.
        WriteSettings("[Settings]\r\nStart defaults=0\r\nRandomise=0\r\nWidth=320\r\nHeight=240\r\n"
                      "Colour 1=0000FF\r\nColour 2=FF0000\r\nColour 3=00FFFF\r\n"
                      "Colour 4=FFFFFF\r\nColour 5=000000\r\nColour 6=000000\r\n");
        OpenWindow();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // Create painting, the Post-process tab, then the painting.
        ASSERT_NO_FATAL_FAILURE(TabTo(Find<QWidget>("StartBtn")));
        Key(Qt::Key_Space);
        ASSERT_GT(painting().AreaCount, 1);
        ASSERT_NO_FATAL_FAILURE(TabTo(Find<QTabWidget>("PageControl1")->tabBar()));
        Key(Qt::Key_Right);
        ASSERT_EQ(Find<QTabWidget>("PageControl1")->currentIndex(), 1);
        ASSERT_NO_FATAL_FAILURE(TabTo(Post()));
    }

    const Painting& painting() const { return form->ThePainting(); }
    ImageView* Post() const { return Find<ImageView>("PostView"); }
    QString Status() const { return form->statusBar()->currentMessage(); }

    // A key pressed and let go where the focus is, as the keyboard does.
    static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, static_cast<Qt::Key>(key), modifiers);
    }

    static void TabTo(QWidget* control) {
        for (int presses = 0; presses < 80 && !control->hasFocus(); ++presses) {
            Key(Qt::Key_Tab);
        }
        ASSERT_TRUE(control->hasFocus()) << control->objectName().toStdString();
    }

    // The area the outline shows the focus on.
    int32_t Focused() const {
        const std::optional<QRect>& mark = Post()->Mark();
        if (!mark) {
            return 0;
        }
        const QPoint middle = mark->center();
        const int32_t slot = brastelin::AreaAt(painting(), middle.x(), middle.y());
        const Rect& area = painting().Areas[static_cast<size_t>(slot)];
        EXPECT_EQ(*mark, QRect(area.Left, area.Top, area.Width(), area.Height()));
        return slot;
    }

    // Arrows to the slot, along the shortest way the arrows lead.
    void ArrowTo(int32_t slot) {
        std::map<int32_t, std::pair<int32_t, Qt::Key>> cameFrom;
        std::queue<int32_t> reached({Focused()});
        cameFrom[Focused()] = {0, Qt::Key_unknown};
        while (!reached.empty() && !cameFrom.contains(slot)) {
            const int32_t from = reached.front();
            reached.pop();
            for (const auto& [way, key] : Arrows) {
                const int32_t to = brastelin::NeighbourArea(painting(), from, way);
                if (to != 0 && !cameFrom.contains(to)) {
                    cameFrom[to] = {from, key};
                    reached.push(to);
                }
            }
        }
        ASSERT_TRUE(cameFrom.contains(slot)) << "no way of arrows to area " << slot;
        std::vector<Qt::Key> keys;
        for (int32_t at = slot; cameFrom[at].first != 0; at = cameFrom[at].first) {
            keys.insert(keys.begin(), cameFrom[at].second);
        }
        for (const Qt::Key key : keys) {
            Key(key);
        }
        ASSERT_EQ(Focused(), slot);
    }

    // An area with a neighbour beyond a whole side, and the way to it.
    std::pair<int32_t, Direction> MergeablePair() const {
        const Painting& p = painting();
        for (int32_t a = 1; a <= p.AreaCount; ++a) {
            for (int32_t b = 1; b <= p.AreaCount; ++b) {
                for (const auto& [way, key] : Arrows) {
                    if (a != b && IsEditableArea(p, a) && IsEditableArea(p, b) &&
                        SharesWholeSide(p.Areas[a], p.Areas[b], way)) {
                        return {a, way};
                    }
                }
            }
        }
        return {0, Direction::Left};
    }
};

TEST_F(PostKeys, EachEditByKeysIsAStepCtrlZTakesBackToTheVeryPixels) {
    ASSERT_NE(Focused(), 0) << "tabbing in shows the focus on an area";
    const brastelin::Bitmap32 original = painting().PaintBitmap;
    std::vector<brastelin::Bitmap32> before;
    const auto edit = [&](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        before.push_back(painting().PaintBitmap);
        Key(key, modifiers);
        EXPECT_FALSE(painting().PaintBitmap == before.back()) << "key " << key;
    };

    // Each digit paints the focused area in its colour.
    for (int digit = 1; digit <= 5; ++digit) {
        const int32_t colour = brastelin::ColourRed + digit - 1;
        if (painting().AreaColours[static_cast<size_t>(Focused())] == colour) {
            continue;
        }
        edit(Qt::Key_0 + digit);
        const int32_t slot = Focused();
        EXPECT_EQ(painting().AreaColours[static_cast<size_t>(slot)], colour) << digit;
        const brastelin::BitmapPoint middle = AreaMiddle(painting(), slot);
        EXPECT_EQ(painting().PaintBitmap.Pixel(middle.X, middle.Y), painting().Palette[colour]);
    }

    // Shift and the arrow towards a neighbour that shares a whole side make one area of them.
    const auto [first, way] = MergeablePair();
    ASSERT_NE(first, 0) << "the painting has no two areas that share a whole side";
    ASSERT_NO_FATAL_FAILURE(ArrowTo(first));
    const Rect a = painting().Areas[static_cast<size_t>(first)];
    const int32_t second = brastelin::NeighbourArea(painting(), first, way);
    const Rect b = painting().Areas[static_cast<size_t>(second)];
    edit(ArrowOf(way), Qt::ShiftModifier);
    const Rect joined{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                      std::max(a.Bottom, b.Bottom)};
    EXPECT_EQ(painting().Areas[static_cast<size_t>(Focused())], joined);

    // C cuts the focused area across its middle, Shift+C down it.
    for (const bool down : {false, true}) {
        const int32_t slot = Focused();
        const Rect whole = painting().Areas[static_cast<size_t>(slot)];
        const int32_t count = painting().AreaCount;
        edit(Qt::Key_C, down ? Qt::ShiftModifier : Qt::NoModifier);
        ASSERT_EQ(painting().AreaCount, count + 1);
        const Rect kept = painting().Areas[static_cast<size_t>(slot)];
        const Rect added = painting().Areas[static_cast<size_t>(count + 1)];
        if (down) {
            EXPECT_EQ(kept.Right, added.Left);
            EXPECT_NEAR(kept.Right, (whole.Left + whole.Right) / 2, 1);
            EXPECT_EQ(added.Right, whole.Right);
        } else {
            EXPECT_EQ(kept.Bottom, added.Top);
            EXPECT_NEAR(kept.Bottom, (whole.Top + whole.Bottom) / 2, 1);
            EXPECT_EQ(added.Bottom, whole.Bottom);
        }
    }

    // Ctrl+Z, step by step, to the painting before each.
    while (!before.empty()) {
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(painting().PaintBitmap == before.back()) << "undo to step " << before.size();
        before.pop_back();
    }
    EXPECT_TRUE(painting().PaintBitmap == original);
    EXPECT_NE(Focused(), 0) << "the focus stays on an area";
}

// Tabbing in focuses the top left area: nothing lies left of it or above it.
TEST_F(PostKeys, AKeyThatCanDoNothingChangesNothingAndSaysWhy) {
    const int32_t corner = Focused();
    ASSERT_EQ(corner, brastelin::FirstArea(painting()));
    const int32_t colour = painting().AreaColours[static_cast<size_t>(corner)];
    ASSERT_TRUE(colour >= brastelin::ColourRed && colour <= brastelin::ColourBlack) << colour;
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* says;
    } cases[] = {
        {"left", Qt::Key_Left, Qt::NoModifier, "No area beyond this one that way."},
        {"up", Qt::Key_Up, Qt::NoModifier, "No area beyond this one that way."},
        {"merge left", Qt::Key_Left, Qt::ShiftModifier,
         "No merge: there is no area beside this one that way."},
        {"merge up", Qt::Key_Up, Qt::ShiftModifier,
         "No merge: there is no area beside this one that way."},
        {"its own colour", Qt::Key_1 + colour - brastelin::ColourRed, Qt::NoModifier,
         "Nothing changed: the area has that colour already."},
    };
    const brastelin::Bitmap32 shown = painting().PaintBitmap;
    const QString newest = Find<QWidget>("UndoBtn")->toolTip();
    for (const auto& c : cases) {
        form->statusBar()->clearMessage();
        Key(c.key, c.modifiers);
        EXPECT_EQ(Status(), c.says) << c.name;
        EXPECT_EQ(Focused(), corner) << c.name;
        EXPECT_TRUE(painting().PaintBitmap == shown) << c.name;
    }
    // None of them was a step.
    EXPECT_EQ(Find<QWidget>("UndoBtn")->toolTip(), newest);
}
