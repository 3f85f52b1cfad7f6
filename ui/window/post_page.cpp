// The editor on the Post-process page, the two palettes and the Result view's panning.
#include "editor/area_edits.h"
#include "engine/alt_post_process.h"
#include "engine/post_process.h"
#include "ui/widgets/edit_cursors.h"
#include "ui/widgets/image_view.h"
#include "ui/widgets/swatch.h"
#include "ui/window/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

namespace brastelin {

void TForm1::ConnectEditor() {
    connect(PostView, &ImageView::MouseDown, this, &TForm1::PostViewMouseDown);
    connect(PostView, &ImageView::MouseUp, this, &TForm1::PostViewMouseUp);
    connect(PostView, &ImageView::MouseMove, this, &TForm1::PostViewMouseMove);
    connect(ResultView, &ImageView::MouseDown, this,
            [this](QPoint position) { ResultViewMouseDown(position); });
    connect(ResultView, &ImageView::MouseMove, this, &TForm1::ResultViewMouseMove);
    connect(ResultView, &ImageView::MouseUp, this, [this] { ResultViewMouseUp(); });
    connect(ResultView, &ImageView::ZoomChanged, this, &TForm1::ShowZoom);
    ResultView->SetWheelZoom(true);
    for (Swatch* shape : {Shape10, Shape9, Shape8, Shape7, Shape11}) {
        connect(shape, &Swatch::Pressed, this, [this, shape] { ShapeMouseDown(shape); });
    }
    for (int n = 1; n <= PaletteSize; ++n) {
        Swatch* shape = Shapes[n];
        connect(shape, &Swatch::Pressed, this, [this, shape] { SetPaintColours(shape); });
    }
    for (QRadioButton* mode : {RBRecolor, RBMerge, RBCut}) {
        connect(mode, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                PostGUI();
            }
        });
    }
    connect(UndoBtn, &QPushButton::clicked, this, &TForm1::ApplyHistory);
    connect(CopyBtn, &QPushButton::clicked, this, &TForm1::CopyEditBitmap);
    // Keys reach the focused control first; the window must see Ctrl+Z and Ctrl before any.
    qApp->installEventFilter(this);
}

BitmapPoint TForm1::ViewToBitmap(QPoint position) const {
    const QPoint offset = PostView->ImageOffset();
    return brastelin::ViewToBitmap(position.x(), position.y(), offset.x(), offset.y(),
                                   PostView->ViewZoom(), PostView->ViewZoom());
}

void TForm1::PostViewMouseDown(QPoint position, Qt::KeyboardModifiers modifiers) {
    const BitmapPoint point = ViewToBitmap(position);
    DownX = point.X;
    DownY = point.Y;
    if (RBMerge->isChecked()) {
        return; // a merge edits on release
    }
    BeforeEdit();
    EditResult result = EditResult::Unchanged;
    if (RBRecolor->isChecked()) {
        result =
            Recolor(*painting_, UndoHistory, CurrentSettings(), ActiveColour, point.X, point.Y);
    } else {
        result = CutCell(*painting_, UndoHistory, CurrentSettings(), point.X, point.Y,
                         modifiers.testFlag(Qt::ControlModifier));
    }
    if (result == EditResult::TableFull) {
        statusBar()->showMessage(
            tr("No cut: the painting already holds %1 areas, the most it can.").arg(MaxAreas),
            8000);
    }
    ShowEdit(result);
}

void TForm1::PostViewMouseUp(QPoint position) {
    if (RBMerge->isChecked()) {
        const BitmapPoint point = ViewToBitmap(position);
        BeforeEdit();
        ShowEdit(
            MergeAreas(*painting_, UndoHistory, CurrentSettings(), DownX, DownY, point.X, point.Y));
    }
}

void TForm1::PostViewMouseMove(QPoint position) {
    const BitmapPoint point = ViewToBitmap(position);
    Label0->setText(QStringLiteral("Position: %1, %2").arg(point.X).arg(point.Y));
}

void TForm1::BeforeEdit() {
    // The Result view shares the painting's pixels until the first edit, and keeps the
    // picture from before it.
    ResultView->TakeOwnCopy();
}

void TForm1::ShowEdit(EditResult result) {
    if (result == EditResult::Changed) {
        PostView->ImageChanged();
    }
}

void TForm1::ApplyHistory() {
    BeforeEdit();
    if (brastelin::ApplyHistory(*painting_, UndoHistory, CurrentSettings())) {
        PostView->ImageChanged();
    }
}

void TForm1::CopyEditBitmap() {
    // The Result view shows the painting's pixels as they are now, until the next edit.
    ResultView->ShareImage(*PostView);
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

void TForm1::ShowZoom(double percent) {
    // Before the first painting there is no zoom to show.
    ZoomLabel->setText(ResultView->Image().isNull() ? QString()
                                                    : QString::number(qRound(percent)) + '%');
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    if (!press && event->type() != QEvent::KeyRelease) {
        return QMainWindow::eventFilter(watched, event);
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) {
        return QMainWindow::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // The shift state after the event: pressing Ctrl holds it, letting go of Ctrl does not.
    Qt::KeyboardModifiers modifiers = key->modifiers();
    if (key->key() == Qt::Key_Control) {
        modifiers.setFlag(Qt::ControlModifier, press);
    }
    if (!press) {
        FormKeyUp(modifiers);
        return QMainWindow::eventFilter(watched, event);
    }
    FormKeyDown(key->key(), modifiers);
    // Undo is the window's, whatever control has the focus: no text field undoes instead.
    return (modifiers.testFlag(Qt::ControlModifier) && key->key() == Qt::Key_Z) ||
           QMainWindow::eventFilter(watched, event);
}

void TForm1::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers.testFlag(Qt::ControlModifier) && key == Qt::Key_Z) {
        ApplyHistory();
    }
    SetCutCursor(modifiers);
}

void TForm1::FormKeyUp(Qt::KeyboardModifiers modifiers) {
    SetCutCursor(modifiers);
}

void TForm1::SetCutCursor(Qt::KeyboardModifiers modifiers) {
    if (RBCut->isChecked()) {
        // With Ctrl the cut runs down, so the cursor shows a vertical split.
        PostView->setCursor(modifiers.testFlag(Qt::ControlModifier) ? Qt::SplitHCursor
                                                                    : Qt::SplitVCursor);
    }
}

void TForm1::ShapeMouseDown(Swatch* shape) {
    Shape0->move(shape->x() - 2, Shape0->y());
    const std::pair<Swatch*, int32_t> colours[] = {{Shape10, ColourRed},
                                                   {Shape9, ColourBlue},
                                                   {Shape8, ColourYellow},
                                                   {Shape7, ColourWhite},
                                                   {Shape11, ColourBlack}};
    for (const auto& [swatch, colour] : colours) {
        if (swatch == shape) {
            ActiveColour = colour;
        }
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
    if (CBAuto->isChecked() && painting_->AreaCount > 0) {
        if (RBType1->isChecked()) {
            PostProcess(*painting_, CurrentSettings());
        } else {
            AltPostProcess(*painting_, CurrentSettings(), random_);
        }
        ShowPainting();
    }
}

void TForm1::PostGUI() {
    ColorPanel->setVisible(RBRecolor->isChecked());
    if (RBRecolor->isChecked()) {
        PostView->setCursor(PaintBucketCursor(PostView->devicePixelRatio()));
    } else if (RBMerge->isChecked()) {
        PostView->setCursor(MergeCursor(PostView->devicePixelRatio()));
    } else {
        PostView->setCursor(Qt::SplitVCursor);
    }
}

} // namespace brastelin
