// The Result page: the painting as made, panned by dragging and zoomed with the wheel, Fit and
// 1:1; under it the colour shares over the swatches of the palette they paint with.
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
    connect(ResultView, &ImageView::MouseDown, this,
            [this](QPoint position) { ResultViewMouseDown(position); });
    connect(ResultView, &ImageView::MouseMove, this, &TForm1::ResultViewMouseMove);
    connect(ResultView, &ImageView::MouseUp, this, [this] { ResultViewMouseUp(); });
    connect(ResultView, &ImageView::ZoomChanged, this, &TForm1::ShowZoom);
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
    ZoomLabel = MakeLabel("ZoomLabel");
    ZoomLabel->setMinimumWidth(44);
    ZoomLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    strip->addWidget(ZoomLabel);
    FitBtn = Named(new QPushButton(tr("Fit")), "FitBtn");
    FullBtn = Named(new QPushButton(tr("1:1")), "FullBtn");
    for (QPushButton* button : {FitBtn, FullBtn}) {
        strip->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, button] { SetZoom(button); });
    }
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
    // Recolour the painting on show; before the first painting there is nothing to recolour.
    if (RefreshAllowed && s.CBAuto && painting_->AreaCount > 0) {
        PostProcess(*painting_, s);
        ShowPainting();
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
    // Confirmed or not, the palette follows the swatches and the painting on show is
    // coloured anew; before the first painting there is nothing to colour.
    SetShapeColours();
    if (CurrentSettings().CBAuto && painting_->AreaCount > 0) {
        if (RBType1->isChecked()) {
            PostProcess(*painting_, CurrentSettings());
        } else {
            AltPostProcess(*painting_, CurrentSettings(), random_);
        }
        ShowPainting();
    }
}

void TForm1::SetZoom(QObject* sender) {
    if (sender == FitBtn) {
        ResultView->SetAutoFit(true);
    } else {
        ResultView->SetZoom(100);
    }
}

void TForm1::ShowZoom(double percent) {
    // Before the first painting there is no zoom to show.
    ZoomLabel->setText(ResultView->Image().isNull() ? QString()
                                                    : QString::number(qRound(percent)) + '%');
}

void TForm1::ResultViewMouseDown(QPoint position) {
    Dragging = true;
    DragStartX = position.x();
    DragStartY = position.y();
    const QPoint scroll = ResultView->ScrollPosition();
    DragViewX = scroll.x();
    DragViewY = scroll.y();
}

void TForm1::ResultViewMouseMove(QPoint position) {
    if (Dragging) {
        ResultView->SetScrollPosition(
            {DragStartX - position.x() + DragViewX, DragStartY - position.y() + DragViewY});
    }
}

void TForm1::ResultViewMouseUp() {
    Dragging = false;
}

} // namespace brastelin
