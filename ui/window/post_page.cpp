// The Post-process page: the editor. A click recolours or cuts an area, a drag merges two; the
// palette chooses the colour, Undo and Ctrl+Z take edits back, Copy shows the result on the
// Result page.
#include "editor/area_edits.h"
#include "ui/widgets/edit_cursors.h"
#include "ui/widgets/image_view.h"
#include "ui/widgets/swatch.h"
#include "ui/widgets/swatch_marker.h"
#include "ui/widgets/view_strip.h"
#include "ui/window/main_window.h"
#include "ui/window/window_parts.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace brastelin {

QWidget* TForm1::BuildPostPage() {
    TabPost = Named(new QWidget, "TabPost");
    auto* layout = new QVBoxLayout(TabPost);
    PostView = Named(new ImageView, "PostView");
    PostView->setCursor(PaintBucketCursor(PostView->devicePixelRatio()));
    PostView->viewport()->setMouseTracking(true); // the position label follows the mouse
    layout->addWidget(PostView, 1);
    connect(PostView, &ImageView::MouseDown, this, &TForm1::PostViewMouseDown);
    connect(PostView, &ImageView::MouseUp, this, &TForm1::PostViewMouseUp);
    connect(PostView, &ImageView::MouseMove, this, &TForm1::PostViewMouseMove);

    PostStrip = Named(new ViewStrip, "PostStrip");
    auto* strip = new QHBoxLayout(PostStrip);
    strip->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PostStrip);
    RBRecolor = Named(new QRadioButton(tr(" Recolour")), "RBRecolor");
    RBMerge = Named(new QRadioButton(tr(" Merge")), "RBMerge");
    RBCut = Named(new QRadioButton(tr(" Cut")), "RBCut");
    RBRecolor->setChecked(true);
    for (QRadioButton* mode : {RBRecolor, RBMerge, RBCut}) {
        strip->addWidget(mode);
        connect(mode, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                PostGUI();
            }
        });
    }
    strip->addSpacing(8);
    strip->addWidget(BuildColorPanel());
    strip->addStretch();
    Label0 = MakeLabel("Label0");
    Label0->setVisible(false);
    strip->addWidget(Label0);
    UndoBtn = Named(new QPushButton(tr("Undo")), "UndoBtn");
    CopyBtn = Named(new QPushButton(tr("Copy")), "CopyBtn");
    strip->addWidget(UndoBtn);
    strip->addWidget(CopyBtn);
    connect(UndoBtn, &QPushButton::clicked, this, &TForm1::ApplyHistory);
    connect(CopyBtn, &QPushButton::clicked, this, &TForm1::CopyEditBitmap);
    // Keys reach the focused control first; the window must see Ctrl+Z and Ctrl before any.
    qApp->installEventFilter(this);
    return TabPost;
}

QWidget* TForm1::BuildColorPanel() {
    // Fixed places, so the marker can sit around any swatch.
    constexpr int SwatchSize = 24;
    constexpr int Pitch = 30;
    ColorPanel = Named(new QWidget, "ColorPanel");
    ColorPanel->setFixedSize(4 + 5 * Pitch, 2 * 2 + 28);
    // Hidden in the other modes without moving the picture.
    QSizePolicy keepPlace = ColorPanel->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    ColorPanel->setSizePolicy(keepPlace);
    struct Entry {
        Swatch*& shape;
        const char* name;
        QColor colour;
        int32_t paints; // the colour index a recolour paints with it chosen
    };
    const Entry entries[] = {
        {Shape10, "Shape10", QColor(255, 0, 0), ColourRed},
        {Shape9, "Shape9", QColor(0, 0, 255), ColourBlue},
        {Shape8, "Shape8", QColor(255, 255, 0), ColourYellow},
        {Shape7, "Shape7", QColor(255, 255, 255), ColourWhite},
        {Shape11, "Shape11", QColor(0, 0, 0), ColourBlack},
    };
    int left = 4;
    for (const Entry& entry : entries) {
        Swatch* shape = Named(new Swatch(entry.colour, ColorPanel), entry.name);
        entry.shape = shape;
        shape->setGeometry(left, 4, SwatchSize, SwatchSize);
        connect(shape, &Swatch::Pressed, this,
                [this, shape, colour = entry.paints] { ShapeMouseDown(shape, colour); });
        left += Pitch;
    }
    Shape0 = Named(new SwatchMarker(ColorPanel), "Shape0");
    Shape0->setGeometry(Shape10->x() - 2, 2, SwatchSize + 4, SwatchSize + 4);
    Shape0->raise();
    return ColorPanel;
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

// The marker moves around the chosen swatch, whose colour the next recolour paints.
void TForm1::ShapeMouseDown(Swatch* shape, int32_t colour) {
    Shape0->move(shape->x() - 2, Shape0->y());
    ActiveColour = colour;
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
