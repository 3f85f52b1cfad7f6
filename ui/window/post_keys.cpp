// The editor from the keyboard: Tab brings the focus into the painting on the Post-process page,
// where one area at a time has it, outlined. The arrow keys move it to the neighbouring area,
// 1 to 5 recolour the area (red, blue, yellow, white, black), Shift and an arrow merge it with
// the neighbour that way, C cuts it across its middle and Shift+C down. Each edit is a step of
// the history, as the mouse's are, and Ctrl+Z takes it back.
#include "editor/area_edits.h"
#include "editor/area_navigation.h"
#include "ui/widgets/colour_words.h"
#include "ui/widgets/image_view.h"
#include "ui/window/main_window.h"

#include <QStatusBar>

namespace brastelin {

namespace {

std::optional<Direction> ArrowDirection(int key) {
    switch (key) {
    case Qt::Key_Left:
        return Direction::Left;
    case Qt::Key_Right:
        return Direction::Right;
    case Qt::Key_Up:
        return Direction::Up;
    case Qt::Key_Down:
        return Direction::Down;
    default:
        return std::nullopt;
    }
}

} // namespace

bool TForm1::PostViewKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad's keys are the same keys.
    modifiers &= ~Qt::KeypadModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    if (modifiers != Qt::NoModifier && !shift) {
        return false;
    }
    ShowAreaFocus();
    if (FocusedArea == 0) {
        return false; // no painting: the keys scroll as in any view
    }
    if (const std::optional<Direction> direction = ArrowDirection(key)) {
        const int32_t neighbour = NeighbourArea(*painting_, FocusedArea, *direction);
        if (shift) {
            MergeWithNeighbour(neighbour);
        } else if (neighbour != 0) {
            FocusedArea = neighbour;
            ShowAreaFocus();
            PostView->ScrollToMark();
        } else {
            statusBar()->showMessage(tr("No area beyond this one that way."));
        }
        return true;
    }
    const BitmapPoint middle = AreaMiddle(*painting_, FocusedArea);
    if (!shift && key >= Qt::Key_1 && key <= Qt::Key_5) {
        BeforeEdit();
        ShowEdit(Recolor(*painting_, UndoHistory, DrawingSettings(), ColourRed + (key - Qt::Key_1),
                         middle.X, middle.Y));
        return true;
    }
    if (key == Qt::Key_C) {
        BeforeEdit();
        ShowEdit(CutCell(*painting_, UndoHistory, DrawingSettings(), middle.X, middle.Y, shift));
        return true;
    }
    return false;
}

// As a drag from the focused area to the neighbour would.
void TForm1::MergeWithNeighbour(int32_t neighbour) {
    if (neighbour == 0) {
        statusBar()->showMessage(tr("No merge: there is no area beside this one that way."));
        return;
    }
    const BitmapPoint from = AreaMiddle(*painting_, FocusedArea);
    const BitmapPoint to = AreaMiddle(*painting_, neighbour);
    BeforeEdit();
    ShowEdit(MergeAreas(*painting_, UndoHistory, DrawingSettings(), from.X, from.Y, to.X, to.Y));
}

// The focus stays on its area while the area lives; an area merged away or taken back hands it
// to the area now at its place, or else to the first area.
void TForm1::ShowAreaFocus() {
    const Painting& p = *painting_;
    if (!PaintingExists()) {
        FocusedArea = 0;
    } else if (!IsEditableArea(p, FocusedArea)) {
        const int32_t there = AreaAt(p, FocusedPoint.X, FocusedPoint.Y);
        FocusedArea = IsEditableArea(p, there) ? there : FirstArea(p);
    }
    if (FocusedArea == 0) {
        PostView->SetMark(std::nullopt);
        return;
    }
    FocusedPoint = AreaMiddle(p, FocusedArea);
    const Rect& area = p.Areas[static_cast<size_t>(FocusedArea)];
    const int32_t colour = p.AreaColours[static_cast<size_t>(FocusedArea)];
    const QString colourWords = colour >= ColourRed && colour <= ColourBlack
                                    ? ColourWords(QColor::fromRgb(p.Palette[colour]))
                                    : tr("no colour");
    PostView->SetMark(QRect(area.Left, area.Top, area.Width(), area.Height()),
                      tr("Area with the focus: %1; %2 x %3 pixels at %4, %5")
                          .arg(colourWords)
                          .arg(area.Width())
                          .arg(area.Height())
                          .arg(area.Left)
                          .arg(area.Top));
}

} // namespace brastelin
