// The handlers of the parameter controls: labels, grid step, painting size, type and hints.
#include "engine/baseplate_table.h"
#include "engine/post_process.h"
#include "ui/support/label_formats.h"
#include "ui/widgets/image_view.h"
#include "ui/window/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <cmath>

namespace brastelin {

namespace {

int32_t RoundedValue(const QSpinBox* spin) {
    return static_cast<int32_t>(std::lround(spin->value()));
}

} // namespace

void TForm1::BarChange() {
    Label1->setText(tr("Grid size: %1").arg(2 * GridSize->value()));
    Label2->setText(tr("Area: %1").arg(FormatOneDecimal(MinBar->value() / 5.0)) + '%');
    Label3->setText(tr("Pen width: %1").arg(WidthBar->value()));
    Label5->setText(tr("Depth: %1").arg(IterBar->value()));
    Label7->setText(tr("Division: %1").arg(FormatOneDecimal(RatioBar->value() / 10.0)));
    if (painting_->PaintType == 1) {
        Label10->setText(tr("Ratio: %1").arg(FormatOneDecimal(MaxCellBar->value() / 10.0)));
    } else if (painting_->PaintType == 2) {
        Label10->setText(tr("Surface: %1").arg(MaxCellBar->value()) + '%');
    }
    painting_->GridStep = 2 * GridSize->value();
    if (RefreshAllowed && CBAuto->isChecked()) {
        StartBrastelin();
    }
}

void TForm1::SetQuickSize() {
    if (SizeUpdating) {
        return;
    }
    const Baseplate& plate = BaseplateFor(PlateBox->currentIndex());
    PaintWidth = plate.Horizontal * RoundedValue(HorSize);
    PaintHeight = plate.Vertical * RoundedValue(VerSize);
    SetSizeLabels();
    // The spin edits clamp to their range; their own handler stays idle meanwhile, so the
    // painting keeps the exact baseplate size.
    SizeUpdating = true;
    HorSpin->setValue(PaintWidth);
    VerSpin->setValue(PaintHeight);
    SizeUpdating = false;
}

void TForm1::SetManualSize() {
    if (SizeUpdating) {
        return;
    }
    PaintWidth = RoundedValue(HorSpin);
    PaintHeight = RoundedValue(VerSpin);
    SetSizeLabels();
}

void TForm1::SetSizeLabels() {
    Label8->setText(PaintSizeText(PaintWidth, PaintHeight));
    Label11->setText(CorrectedSizeText(PaintWidth, PaintHeight));
}

void TForm1::ColourSpinChange() {
    const int sum = RedSpin->value() + BlueSpin->value() + YellowSpin->value() +
                    WhiteSpin->value() + BlackSpin->value();
    Label6->setText(QString::number(sum) + '%');
    // The colouring reads the shares as parts of 100; any other sum is worth a warning.
    Label6->setStyleSheet(sum == 100 ? QString()
                                     : QStringLiteral("color: #c00000; font-weight: bold"));
    // Recolour the painting on show; before the first painting there is nothing to recolour.
    if (RefreshAllowed && CBAuto->isChecked() && painting_->AreaCount > 0) {
        PostProcess(*painting_, CurrentSettings());
        ShowPainting();
        ExplainPainting(true);
    }
}

void TForm1::SetType() {
    const bool firstType = RBType1->isChecked();
    painting_->PaintType = firstType ? 1 : 2;
    // The second type uses neither depth nor division.
    for (QWidget* control : std::initializer_list<QWidget*>{IterBar, Label5, RatioBar, Label7}) {
        control->setEnabled(firstType);
    }
    BarChange();
}

void TForm1::CreateHints() {
    GridSize->setToolTip(tr("Magnetic grid of data points"));
    MinBar->setToolTip(tr("Minimim area in % of total that can be coloured"));
    MaxCellBar->setToolTip(
        tr("Maximum ratio of width/length (and length/width) to allow a division"));
    IterBar->setToolTip(tr("Number of nested iterations for the artwork lines"));
    RatioBar->setToolTip(tr("Division ratio of left and right part (and upper vs. lower)"));
    WidthBar->setToolTip(tr("Line thickness in pixels"));
    CreateToolTips();
}

void TForm1::SetZoom(QObject* sender) {
    if (sender == FitBtn) {
        ResultView->SetAutoFit(true);
    } else {
        ResultView->SetZoom(100);
    }
}

} // namespace brastelin
