// QuickPanel, tr(" LEGO and bead baseplates"): the painting's size as a number of baseplates, one
// pixel per stud or peg. The manual size follows it.
#include "engine/baseplate_table.h"
#include "ui/window/main_window.h"
#include "ui/window/window_parts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <cmath>

namespace brastelin {

void TForm1::BuildQuickPanel() {
    QGroupBox* group =
        MakePanel(QuickPanel, "QuickPanel", tr(" LEGO and bead baseplates"), TabHidden);
    auto* grid = new QGridLayout(group);
    PlateBox = Named(new QComboBox, "PlateBox");
    for (const Baseplate& plate : BaseplateTable) {
        PlateBox->addItem(&plate == &BaseplateTable[NoBaseplate] ? tr("No baseplate")
                          : plate.Studs
                              ? tr("%1 x %2 studs").arg(plate.Horizontal).arg(plate.Vertical)
                              : tr("%1 x %2 pegs").arg(plate.Horizontal).arg(plate.Vertical));
    }
    connect(PlateBox, &QComboBox::currentIndexChanged, this, &TForm1::SetQuickSize);
    const std::vector<ParameterControls::Made> plates =
        parameters_.Make(ParameterPlace::QuickPanel);
    parameters_.OnChange(ParameterPlace::QuickPanel, this, [this] { SetQuickSize(); });
    QLabel* plateLabel = MakeLabel("Label4", tr("Baseplate:"));
    plateLabel->setBuddy(PlateBox);
    grid->addWidget(plateLabel, 0, 0);
    grid->addWidget(PlateBox, 0, 1, 1, 2);
    grid->addWidget(MakeLabel("Label9", tr("Hor x Ver:")), 1, 0);
    grid->addWidget(plates[0].Control, 1, 1);
    grid->addWidget(plates[1].Control, 1, 2);
    FixPanelSize(QuickPanel, QSize(225, 107));
}

void TForm1::SetQuickSize() {
    if (SizeUpdating) {
        return;
    }
    const PaintSettings s = CurrentSettings();
    const Baseplate& plate = BaseplateFor(s.PlateBox);
    PaintWidth = plate.Horizontal * static_cast<int32_t>(std::lround(s.HorSize));
    PaintHeight = plate.Vertical * static_cast<int32_t>(std::lround(s.VerSize));
    SetSizeLabels();
    // The spin edits clamp to their range; their own handler stays idle meanwhile, so the
    // painting keeps the exact baseplate size.
    SizeUpdating = true;
    parameters_.Show(&PaintSettings::HorSpin, PaintWidth);
    parameters_.Show(&PaintSettings::VerSpin, PaintHeight);
    SizeUpdating = false;
    SayNextSize();
}

} // namespace brastelin
