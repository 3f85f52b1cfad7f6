// ShapePanel, " Painting types and size parameters": the painting type and the bars of the
// grid, the smallest coloured area, the pen, the largest cell, the depth and the division.
#include "ui/window/main_window.h"
#include "ui/window/window_parts.h"

#include <QAbstractSlider>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace brastelin {

void TForm1::BuildShapePanel() {
    QGroupBox* group =
        MakePanel(ShapePanel, "ShapePanel", " Painting types and size parameters", TabHidden);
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
    for (const ParameterControls::Made& bar : parameters_.Make(ParameterPlace::ShapePanel)) {
        bar.Label->setMinimumWidth(88);
        grid->addWidget(bar.Control, line, 0);
        grid->addWidget(bar.Label, line, 1);
        ++line;
    }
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
        StartBrastelin();
    }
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
