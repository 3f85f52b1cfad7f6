// ManualPanel, tr(" Painting size in pixels"): the next painting's width and height, with the size
// the pen width leaves of it.
#include "ui/window/main_window.h"
#include "ui/window/window_parts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <cmath>

namespace brastelin {

void TForm1::BuildManualPanel() {
    QGroupBox* group =
        MakePanel(ManualPanel, "ManualPanel", tr(" Painting size in pixels"), TabOptions);
    auto* grid = new QGridLayout(group);
    const std::vector<ParameterControls::Made> size = parameters_.Make(ParameterPlace::ManualPanel);
    parameters_.OnChange(ParameterPlace::ManualPanel, this, [this] { SetManualSize(); });
    grid->addWidget(size[0].Control, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("x")), 0, 1, Qt::AlignCenter);
    grid->addWidget(size[1].Control, 0, 2);
    // Sized for the widest text, so the label keeps to one line.
    Label11 = MakeLabel("Label11", CorrectedSizeText(WidestSize, WidestSize));
    grid->addWidget(Label11, 1, 0, 1, 3);
    FixPanelSize(ManualPanel, QSize(218, 114));
}

void TForm1::SetManualSize() {
    if (SizeUpdating) {
        return;
    }
    const PaintSettings s = CurrentSettings();
    PaintWidth = static_cast<int32_t>(std::lround(s.HorSpin));
    PaintHeight = static_cast<int32_t>(std::lround(s.VerSpin));
    SetSizeLabels();
    SayNextSize();
}

// Both size panels say the size in force: the side panel's line and the manual panel's.
void TForm1::SetSizeLabels() {
    Label8->setText(PaintSizeText(PaintWidth, PaintHeight));
    Label11->setText(CorrectedSizeText(PaintWidth, PaintHeight));
}

QString TForm1::CorrectedSizeText(int32_t width, int32_t height) {
    return tr("Corrected for pen width: %1 x %2").arg(width).arg(height);
}

} // namespace brastelin
