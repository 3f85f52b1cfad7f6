// The Result page: the painting as made, panned by dragging and zoomed with the wheel and the
// zoom controls beside the tabs; under it the colour shares over the swatches of the palette they
// paint with. A change of either colours the painting anew, as one step of the history.
#include "engine/alt_post_process.h"
#include "engine/post_process.h"
#include "ui/widgets/image_view.h"
#include "ui/widgets/swatch.h"
#include "ui/widgets/view_strip.h"
#include "ui/window/main_window.h"
#include "ui/window/window_parts.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brastelin {

QWidget* TForm1::BuildResultPage() {
    TabResult = Named(new QWidget, "TabResult");
    auto* layout = new QVBoxLayout(TabResult);
    ResultView = Named(new ImageView, "ResultView");
    ResultView->setCursor(Qt::SizeAllCursor);
    layout->addWidget(ResultView, 1);
    ResultView->SetPanButtons(Qt::AllButtons);
    ResultView->SetWheelZoom(true);

    ResultStrip = Named(new ViewStrip, "ResultStrip");
    auto* strip = new QHBoxLayout(ResultStrip);
    strip->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ResultStrip);
    // Each share over the swatch of its colour, Shape1 .. Shape5.
    const std::pair<const char*, QColor> swatches[] = {
        {"Shape1", QColor(255, 0, 0)},   {"Shape2", QColor(0, 0, 255)},
        {"Shape3", QColor(255, 255, 0)}, {"Shape4", QColor(255, 255, 255)},
        {"Shape5", QColor(0, 0, 0)},
    };
    int number = 1;
    for (const ParameterControls::Made& share : parameters_.Make(ParameterPlace::ColourShares)) {
        const auto& [name, colour] = swatches[number - 1];
        Swatch* shape = Named(new Swatch(colour), name);
        Shapes[number] = shape;
        shape->setFixedHeight(6);
        connect(shape, &Swatch::Pressed, this, [this, shape] { SetPaintColours(shape); });
        auto* column = new QVBoxLayout;
        column->setSpacing(2);
        column->addWidget(share.Control);
        column->addWidget(shape);
        strip->addLayout(column);
        ++number;
    }
    parameters_.OnChange(ParameterPlace::ColourShares, this, [this] { ColourSpinChange(); });
    Label6 = MakeLabel("Label6");
    Label6->setMinimumWidth(48);
    strip->addSpacing(6);
    strip->addWidget(Label6);
    strip->addStretch();
    return TabResult;
}

void TForm1::ColourSpinChange() {
    const PaintSettings s = CurrentSettings();
    const int sum =
        static_cast<int>(s.RedSpin + s.BlueSpin + s.YellowSpin + s.WhiteSpin + s.BlackSpin);
    Label6->setText(QString::number(sum) + '%');
    // The colouring reads the shares as parts of 100; any other sum is worth a warning.
    Label6->setStyleSheet(sum == 100 ? QString()
                                     : QStringLiteral("color: #c00000; font-weight: bold"));
    // Recolour the painting on show by the first type's rule, whatever its type; before the
    // first painting there is nothing to recolour. Keeping the layout, the painting is made
    // again from its seed instead, exactly as that seed and these shares make it.
    if (RefreshAllowed && s.CBAuto && KeepsLayout()) {
        PaintSeed(*painting_->Seed);
    } else if (RefreshAllowed && s.CBAuto && painting_->AreaCount > 0) {
        PaintingState replaced = ShownState();
        SetShapeColours();
        PostProcess(*painting_, s);
        PaintingReplaced(StepKind::NewColours, std::move(replaced), s);
        ExplainPainting(true);
    }
}

void TForm1::SetPaintColours(Swatch* shape) {
    QColorDialog ColorDlg(shape->Colour(), this);
    ColorDlg.setObjectName(QStringLiteral("ColorDlg"));
    ColorDlg.setWindowTitle(tr("Set color"));
    if (const auto colour = RunColourDialog(ColorDlg)) {
        shape->SetColour(*colour);
    }
    // Confirmed or not, the painting on show is coloured anew in the swatches' colours; before
    // the first painting there is nothing to colour. Without automatic refresh the swatches
    // wait for the next painting or colouring.
    if (CurrentSettings().CBAuto && painting_->AreaCount > 0) {
        ColourAnew();
    }
}

// The colouring of the painting's own type over its division, in the swatches' colours; or,
// keeping the layout, the painting made again from its seed in them.
void TForm1::ColourAnew() {
    if (KeepsLayout()) {
        PaintSeed(*painting_->Seed);
        return;
    }
    PaintingState replaced = ShownState();
    const PaintSettings s = CurrentSettings();
    SetShapeColours();
    if (painting_->PaintType == 1) {
        PostProcess(*painting_, s);
    } else {
        AltPostProcess(*painting_, s, random_);
    }
    PaintingReplaced(StepKind::NewColours, std::move(replaced), s);
}

} // namespace brastelin
