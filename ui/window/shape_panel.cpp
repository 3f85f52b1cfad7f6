// ShapePanel, " Painting types and size parameters": the painting type and the bars of the
// grid, the smallest coloured area, the pen, the largest cell, the depth and the division; the
// painting's seed, also in the status bar, and " Keep layout".
#include "persistence/whole_number.h"
#include "ui/window/main_window.h"
#include "ui/window/window_parts.h"

#include <QAbstractSlider>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <limits>

namespace brastelin {

void TForm1::BuildShapePanel() {
    QGroupBox* group =
        MakePanel(ShapePanel, "ShapePanel", tr(" Painting types and size parameters"), TabHidden);
    auto* grid = new QGridLayout(group);
    RBType1 = Named(new QRadioButton(tr(" Type 1")), "RBType1");
    RBType2 = Named(new QRadioButton(tr(" Type 2")), "RBType2");
    RBType1->setChecked(true);
    grid->addWidget(RBType1, 0, 0);
    grid->addWidget(RBType2, 0, 1);
    // Only the button being checked runs the handler, as a click would.
    for (QRadioButton* button : {RBType1, RBType2}) {
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                SetType();
            }
        });
    }

    int line = 1;
    QWidget* keepLayout = nullptr; // the one control here without a label: " Keep layout"
    for (const ParameterControls::Made& made : parameters_.Make(ParameterPlace::ShapePanel)) {
        if (made.Label == nullptr) {
            keepLayout = made.Control;
            continue;
        }
        made.Label->setMinimumWidth(88);
        grid->addWidget(made.Control, line, 0);
        grid->addWidget(made.Label, line, 1);
        ++line;
    }
    // The painting's seed, to read, copy, or type and paint with Enter; " Keep layout" below
    // holds on to it while the parameters change.
    SeedEdit = Named(new QLineEdit, "SeedEdit");
    SeedEdit->setPlaceholderText(tr("none"));
    SeedEdit->setToolTip(tr("The seed of the painting: the same seed with the same parameters "
                            "makes the same painting. Type one and press Enter to make its "
                            "painting"));
    connect(SeedEdit, &QLineEdit::returnPressed, this, &TForm1::SeedEntered);
    grid->addWidget(SeedEdit, line, 0);
    QLabel* seedLabel = MakeLabel("Label12", tr("Seed"));
    seedLabel->setBuddy(SeedEdit); // names the field, which would go by its group's caption
    grid->addWidget(seedLabel, line, 1);
    grid->addWidget(keepLayout, ++line, 0, 1, 2);
    SeedLabel = MakeLabel("SeedLabel");
    SeedLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    SeedLabel->setVisible(false);
    statusBar()->addPermanentWidget(SeedLabel);
    parameters_.OnChange(ParameterPlace::ShapePanel, this, [this] { BarChange(); });
    for (QAbstractSlider* bar : ShapePanel->findChildren<QAbstractSlider*>()) {
        connect(bar, &QAbstractSlider::sliderReleased, this, [this] { DragStepBar = nullptr; });
    }
    grid->setColumnStretch(0, 1);
    FixPanelSize(ShapePanel, QSize(225, 281));
}

void TForm1::BarChange() {
    const PaintSettings s = CurrentSettings();
    parameters_.ShowCaptions(s, PaintTypeShown());
    painting_->GridStep = GridStepOf(s);
    if (RefreshAllowed && s.CBAuto) {
        PaintAfterChange();
    }
}

void TForm1::SeedEntered() {
    const std::optional<uint64_t> seed = ParseSeed(SeedEdit->text().toStdString());
    if (!seed) {
        statusBar()->showMessage(tr("A seed is a whole number from 0 to %1: type one and press "
                                    "Enter to make its painting.")
                                     .arg(std::numeric_limits<uint64_t>::max()));
        SeedEdit->selectAll();
        return;
    }
    PaintSeed(*seed);
}

// The seed of the painting on show, in the field and the status bar; a painting read from a
// project that kept none has none.
void TForm1::ShowSeed() {
    const std::optional<uint64_t> seed = painting_->Seed;
    SeedEdit->setText(seed ? QString::number(*seed) : QString());
    SeedLabel->setText(seed ? tr("Seed: %1").arg(*seed) : QString());
    SeedLabel->setVisible(seed.has_value());
}

// The bar whose handle the mouse is dragging, if any.
QAbstractSlider* TForm1::DraggedBar() const {
    for (QAbstractSlider* bar : ShapePanel->findChildren<QAbstractSlider*>()) {
        if (bar->isSliderDown()) {
            return bar;
        }
    }
    return nullptr;
}

// The type is the next painting's; the painting on show keeps its own.
void TForm1::SetType() {
    parameters_.EnableFor(PaintTypeShown());
    BarChange();
}

} // namespace brastelin
