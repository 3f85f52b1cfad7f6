// A tip on every control of the window and its panels, which assistive technology also reads as
// the control's description; the parameter controls have theirs from their table. Controls without
// a caption of their own are named here in the words the user sees beside them.
#include "ui/widgets/image_view.h"
#include "ui/widgets/swatch.h"
#include "ui/window/main_window.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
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
                      "the wheel zoom about the mouse.\nFrom the keyboard: the arrow keys move "
                      "between areas, 1 to 5 recolour (red, blue, yellow, white, black), "
                      "Shift+arrow merges with the area that way, C cuts across and Shift+C "
                      "down; Ctrl+Z undoes")},
        {RBRecolor, tr("A click paints the area in the chosen colour; keys 1 to 5 in the painting "
                       "do too")},
        {RBMerge, tr("Drag from an area to a neighbour along a whole side to join them; "
                     "Shift+arrow in the painting does too")},
        {RBCut, tr("A click cuts the area across; with Ctrl held, down. C and Shift+C in the "
                   "painting do too")},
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

    ResultView->setAccessibleName(tr("Painting"));
    PostView->setAccessibleName(tr("Painting to edit"));
    PageControl1->tabBar()->setAccessibleName(tr("Pages"));
    const std::pair<Swatch*, QString> purposes[] = {
        {Shapes[ColourRed], tr("Colour of the red share")},
        {Shapes[ColourBlue], tr("Colour of the blue share")},
        {Shapes[ColourYellow], tr("Colour of the yellow share")},
        {Shapes[ColourWhite], tr("Colour of the white share")},
        {Shapes[ColourBlack], tr("Colour of the black share")},
        {Shapes[ColourLine], tr("Line colour")},
        {Shape10, tr("Recolour in red")},
        {Shape9, tr("Recolour in blue")},
        {Shape8, tr("Recolour in yellow")},
        {Shape7, tr("Recolour in white")},
        {Shape11, tr("Recolour in black")},
    };
    for (const auto& [swatch, purpose] : purposes) {
        swatch->SetPurpose(purpose);
    }
}

} // namespace brastelin
