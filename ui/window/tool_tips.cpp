// A tip on every control of the window and its panels; the parameter controls have theirs from
// their table.
#include "ui/widgets/image_view.h"
#include "ui/widgets/swatch.h"
#include "ui/window/main_window.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace brastelin {

void TForm1::CreateToolTips() {
    const std::pair<QWidget*, QString> tips[] = {
        {StartBtn, tr("Divide and colour a new painting (F5 or Ctrl+Return)")},
        {SizeCtrlBtn, tr("Painting size as a number of stud or peg baseplates")},
        {ShapeCtrlBtn, tr("Painting type, grid, pen width and how the canvas is divided")},
        {ManualCtrlBtn, tr("Painting size in pixels")},
        {GenCtrlBtn, tr("Start-up, refresh and edge options, and the line colour")},
        {ResultView, tr("The painting. Drag to move it; Ctrl and the wheel zoom about the mouse")},
        {Label6, tr("Sum of the colour shares; it should be 100%")},
        {PostView, tr("Click an area to recolour or cut it; drag from one area to a neighbour to "
                      "merge them. Drag with the middle button to move the painting; Ctrl and "
                      "the wheel zoom about the mouse")},
        {RBRecolor, tr("A click paints the area in the chosen colour")},
        {RBMerge, tr("Drag from an area to a neighbour along a whole side to join them")},
        {RBCut, tr("A click cuts the area across; with Ctrl held, down")},
        {Shape10, tr("Recolour in red")},
        {Shape9, tr("Recolour in blue")},
        {Shape8, tr("Recolour in yellow")},
        {Shape7, tr("Recolour in white")},
        {Shape11, tr("Recolour in black")},
        {CopyBtn, tr("Show the edited painting on the Result page and put it on the clipboard "
                     "(Ctrl+C)")},
        {PlateBox, tr("Baseplate: one pixel per stud or peg")},
        {RBType1, tr("Four-way division, nested to the depth you choose")},
        {RBType2, tr("Irregular grid with fused blocks of cells")},
    };
    for (const auto& [control, tip] : tips) {
        control->setToolTip(tip);
    }
    const QString paletteTip = tr("Click to choose the colour painted here");
    for (int n = 1; n <= PaletteSize; ++n) {
        Shapes[n]->setToolTip(n == ColourLine ? tr("Line colour: click to choose it") : paletteTip);
    }
}

} // namespace brastelin
