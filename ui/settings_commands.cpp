// Applies the stored settings to the controls; each control change runs its own handler.
#include "persistence/colour_text.h"
#include "ui/main_window.h"
#include "ui/settings_reader.h"
#include "ui/swatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <string>

namespace brastelin {

void TForm1::LoadSettings() {
    const SettingsReader ini;
    const auto flag = [&ini](QCheckBox* box, const char* key, bool fallback) {
        box->setChecked(ini.ReadInteger(key, fallback ? 1 : 0) != 0);
    };

    // Any type but 1 is the second type.
    const uint8_t type = static_cast<uint8_t>(ini.ReadInteger("Type", 1));
    painting_->PaintType = type == 1 ? 1 : 2;

    PlateBox->setCurrentIndex(ini.ReadInteger("Baseplate", 0));
    HorSize->setValue(ini.ReadInteger("Hor plates", 1));
    VerSize->setValue(ini.ReadInteger("Ver plates", 1));

    GridSize->setValue(ini.ReadInteger("Grid size", 20));
    MinBar->setValue(ini.ReadInteger("Minimum size", 10));
    WidthBar->setValue(ini.ReadInteger("Pen width", 4));
    IterBar->setValue(ini.ReadInteger("Iterations", 5));
    RatioBar->setValue(ini.ReadInteger("Ratio size", 30));
    MaxCellBar->setValue(ini.ReadInteger("Cell size", 40));

    RedSpin->setValue(ini.ReadInteger("Reds", 10));
    BlueSpin->setValue(ini.ReadInteger("Blues", 10));
    YellowSpin->setValue(ini.ReadInteger("Yellow", 10));
    WhiteSpin->setValue(ini.ReadInteger("Whites", 60));
    BlackSpin->setValue(ini.ReadInteger("Black", 10));

    HorSpin->setValue(ini.ReadInteger("Width", 1200));
    VerSpin->setValue(ini.ReadInteger("Height", 800));

    flag(CBAutoStart, "Autostart", false);
    flag(CBAuto, "Autorefresh", true);
    flag(CBMerge, "Automerge", false);
    flag(CBSaveExit, "Autosave", false);
    flag(CBRandom, "Randomise", true);
    flag(CBEdge, "Remove edge", true);
    flag(CBDefaults, "Start defaults", true);

    for (int n = 1; n <= PaletteSize; ++n) {
        const std::string key = "Colour " + std::to_string(n);
        const WindowsColour colour = Hex2Color(ini.ReadString(key, "FF00FF"));
        Shapes[n]->SetColour(QColor::fromRgb(PaletteColourOf(colour)));
    }

    // Checking a type button runs SetType, which keeps PaintType in step with the buttons;
    // the other button unchecks itself.
    (painting_->PaintType == 1 ? RBType1 : RBType2)->setChecked(true);

    painting_->GridStep = 2 * GridSize->value();
    SetShapeColours();
}

} // namespace brastelin
