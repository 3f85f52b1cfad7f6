// A tip on every control of the window and its panels; the shape bars have theirs from
// CreateHints.
#include "ui/widgets/image_view.h"
#include "ui/widgets/swatch.h"
#include "ui/window/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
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
        {RedSpin, tr("Share of the surface painted red, in percent")},
        {BlueSpin, tr("Share of the surface painted blue, in percent")},
        {YellowSpin, tr("Share of the surface painted yellow, in percent")},
        {WhiteSpin, tr("Share of the surface left white, in percent")},
        {BlackSpin, tr("Black takes the areas the other four shares leave")},
        {Label6, tr("Sum of the colour shares; it should be 100%")},
        {ZoomLabel, tr("Zoom of the painting above")},
        {FitBtn, tr("Show the whole painting")},
        {FullBtn, tr("Show the painting at its real size, one screen pixel per pixel")},
        {PostView, tr("Click an area to recolour or cut it; drag from one area to a neighbour to "
                      "merge them")},
        {RBRecolor, tr("A click paints the area in the chosen colour")},
        {RBMerge, tr("Drag from an area to a neighbour along a whole side to join them")},
        {RBCut, tr("A click cuts the area across; with Ctrl held, down")},
        {Shape10, tr("Recolour in red")},
        {Shape9, tr("Recolour in blue")},
        {Shape8, tr("Recolour in yellow")},
        {Shape7, tr("Recolour in white")},
        {Shape11, tr("Recolour in black")},
        {UndoBtn, tr("Take back the last edit (Ctrl+Z)")},
        {CopyBtn, tr("Show the edited painting on the Result page")},
        {PlateBox, tr("Baseplate: one pixel per stud or peg")},
        {HorSize, tr("Baseplates side by side")},
        {VerSize, tr("Baseplates one above the other")},
        {RBType1, tr("Four-way division, nested to the depth you choose")},
        {RBType2, tr("Irregular grid with fused blocks of cells")},
        {HorSpin, tr("Width of the painting in pixels")},
        {VerSpin, tr("Height of the painting in pixels")},
        {CBAutoStart, tr("Create a painting when the program starts")},
        {CBAuto, tr("Paint anew whenever a parameter changes")},
        {CBMerge, tr("Join neighbouring areas that line up before colouring")},
        {CBSaveExit, tr("Keep these settings for the next start")},
        {CBRandom, tr("A new random division each time, not the next of a series")},
        {CBDefaults, tr("Start from the defaults section of the settings file")},
        {CBEdge, tr("Keep the line around the painting's edge")},
        {CBGrid, tr("Cuts on the Post-process page snap to the grid")},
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
