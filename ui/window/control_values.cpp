// The parameter controls set from the values a file holds, and the swatch colours read back.
#include "ui/widgets/swatch.h"
#include "ui/window/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <cmath>

namespace brastelin {

// Sets every parameter control; each change runs its handler as the user's change would. The
// baseplate comes before the manual size, so the stored manual size is the one in force.
void TForm1::ShowParameters(const PaintSettings& s) {
    PlateBox->setCurrentIndex(s.PlateBox);
    HorSize->setValue(static_cast<int>(std::lround(s.HorSize)));
    VerSize->setValue(static_cast<int>(std::lround(s.VerSize)));

    GridSize->setValue(s.GridSize);
    MinBar->setValue(s.MinBar);
    WidthBar->setValue(s.WidthBar);
    IterBar->setValue(s.IterBar);
    RatioBar->setValue(s.RatioBar);
    MaxCellBar->setValue(s.MaxCellBar);

    RedSpin->setValue(static_cast<int>(std::lround(s.RedSpin)));
    BlueSpin->setValue(static_cast<int>(std::lround(s.BlueSpin)));
    YellowSpin->setValue(static_cast<int>(std::lround(s.YellowSpin)));
    WhiteSpin->setValue(static_cast<int>(std::lround(s.WhiteSpin)));
    BlackSpin->setValue(static_cast<int>(std::lround(s.BlackSpin)));

    HorSpin->setValue(static_cast<int>(std::lround(s.HorSpin)));
    VerSpin->setValue(static_cast<int>(std::lround(s.VerSpin)));

    CBAutoStart->setChecked(s.CBAutoStart);
    CBAuto->setChecked(s.CBAuto);
    CBMerge->setChecked(s.CBMerge);
    CBSaveExit->setChecked(s.CBSaveExit);
    CBRandom->setChecked(s.CBRandom);
    CBEdge->setChecked(s.CBEdge);
    CBDefaults->setChecked(s.CBDefaults);
}

// Checking a type button runs SetType, which keeps PaintType in step with the buttons; the
// other button unchecks itself.
void TForm1::ShowPaintType() {
    (painting_->PaintType == 1 ? RBType1 : RBType2)->setChecked(true);
}

void TForm1::ShowSwatches(const SwatchColours& colours) {
    for (int n = 1; n <= PaletteSize; ++n) {
        Shapes[n]->SetColour(QColor::fromRgb(PaletteColourOf(colours[n])));
    }
}

SwatchColours TForm1::SwatchColoursShown() const {
    SwatchColours colours{};
    for (int n = 1; n <= PaletteSize; ++n) {
        colours[n] = WindowsColourOf(Shapes[n]->Colour().rgb());
    }
    return colours;
}

} // namespace brastelin
