// The controls read as the parameters and the palette, and set from the values a file holds.
#include "ui/widgets/swatch.h"
#include "ui/window/main_window.h"

#include <QComboBox>
#include <QRadioButton>

namespace brastelin {

PaintSettings TForm1::CurrentSettings() const {
    PaintSettings s;
    s.PlateBox = PlateBox->currentIndex();
    parameters_.Read(s);
    return s;
}

// Sets every parameter control; each change runs its handler as the user's change would. The
// baseplate comes before the manual size, so the stored manual size is the one in force.
void TForm1::ShowParameters(const PaintSettings& s) {
    PlateBox->setCurrentIndex(s.PlateBox);
    parameters_.Show(s);
}

// Checking a type button runs SetType; the other button unchecks itself. Any type but 1 is 2.
void TForm1::ShowPaintType(uint8_t type) {
    (type == 1 ? RBType1 : RBType2)->setChecked(true);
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

PaletteColours TForm1::PaletteShown() const {
    PaletteColours palette = painting_->Palette;
    for (int n = 1; n <= PaletteSize; ++n) {
        palette[n] = Shapes[n]->Colour().rgb() | 0xFF000000u;
    }
    return palette;
}

void TForm1::SetShapeColours() {
    painting_->Palette = PaletteShown();
}

} // namespace brastelin
