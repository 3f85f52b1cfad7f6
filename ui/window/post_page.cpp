// The Post-process page: the editor. A click recolours or cuts an area, a drag merges two; the
// palette chooses the colour, Undo and Redo walk the history of the painting, Copy shows the
// result on the Result page and puts it on the clipboard. The view zooms and pans as the Result
// view does, with the middle button dragging, since the others edit.
#include "editor/area_edits.h"
#include "ui/dialogs/variations_window.h"
#include "ui/widgets/edit_cursors.h"
#include "ui/widgets/image_view.h"
#include "ui/widgets/swatch.h"
#include "ui/widgets/swatch_marker.h"
#include "ui/widgets/view_strip.h"
#include "ui/window/main_window.h"
#include "ui/window/window_parts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace brastelin {

namespace {

// What a step of the history did, as the Undo and Redo buttons name it.
QString StepName(StepKind kind) {
    switch (kind) {
    case StepKind::NewPainting:
        return QObject::tr("new painting");
    case StepKind::NewColours:
        return QObject::tr("new colours");
    case StepKind::ProjectRead:
        return QObject::tr("project read");
    case StepKind::Recolour:
        return QObject::tr("recolour");
    case StepKind::Merge:
        return QObject::tr("merge");
    case StepKind::Cut:
        return QObject::tr("cut");
    }
    return {};
}

} // namespace

QWidget* TForm1::BuildPostPage() {
    TabPost = Named(new QWidget, "TabPost");
    auto* layout = new QVBoxLayout(TabPost);
    PostView = Named(new ImageView, "PostView");
    PostView->setCursor(PaintBucketCursor(PostView->devicePixelRatio()));
    PostView->viewport()->setMouseTracking(true); // the position label follows the mouse
    PostView->SetPanButtons(Qt::MiddleButton);
    PostView->SetWheelZoom(true);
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
    RedoBtn = Named(new QPushButton(tr("Redo")), "RedoBtn");
    CopyBtn = Named(new QPushButton(tr("Copy")), "CopyBtn");
    for (QPushButton* button : {UndoBtn, RedoBtn, CopyBtn}) {
        strip->addWidget(button);
    }
    connect(UndoBtn, &QPushButton::clicked, this, &TForm1::ApplyHistory);
    connect(RedoBtn, &QPushButton::clicked, this, &TForm1::RedoHistory);
    connect(CopyBtn, &QPushButton::clicked, this, &TForm1::CopyEditBitmap);
    // Ctrl+C copies the picture while the page is in front; elsewhere it is the controls'.
    CopyAction = Named(new QAction(this), "CopyAction");
    CopyAction->setShortcut(QKeySequence::Copy);
    CopyAction->setEnabled(false);
    addAction(CopyAction);
    connect(CopyAction, &QAction::triggered, this, &TForm1::CopyEditBitmap);
    // Keys reach the focused control first; the window must see Ctrl+Z and Ctrl before any.
    qApp->installEventFilter(this);
    ShowHistory();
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
    if (RBRecolor->isChecked()) {
        ShowEdit(
            Recolor(*painting_, UndoHistory, DrawingSettings(), ActiveColour, point.X, point.Y));
    } else {
        ShowEdit(CutCell(*painting_, UndoHistory, DrawingSettings(), point.X, point.Y,
                         modifiers.testFlag(Qt::ControlModifier)));
    }
}

void TForm1::PostViewMouseUp(QPoint position) {
    if (RBMerge->isChecked()) {
        const BitmapPoint point = ViewToBitmap(position);
        BeforeEdit();
        ShowEdit(
            MergeAreas(*painting_, UndoHistory, DrawingSettings(), DownX, DownY, point.X, point.Y));
    }
}

void TForm1::PostViewMouseMove(QPoint position) {
    const BitmapPoint point = ViewToBitmap(position);
    Label0->setText(tr("Position: %1, %2").arg(point.X).arg(point.Y));
}

void TForm1::BeforeEdit() {
    // The Result view shares the painting's pixels until the first edit, and keeps the
    // picture from before it.
    ResultView->TakeOwnCopy();
}

// The controls as they stand, but with the pen and border line the painting on show was drawn
// with, which the controls may have left without a new painting: its edits draw with them, and
// its project is read back with them.
PaintSettings TForm1::DrawingSettings() const {
    PaintSettings settings = CurrentSettings();
    settings.WidthBar = PaintingParameters.WidthBar;
    settings.CBEdge = PaintingParameters.CBEdge;
    return settings;
}

// A changed painting is shown; an edit that could not be made says why.
void TForm1::ShowEdit(EditResult result) {
    switch (result) {
    case EditResult::Changed:
        PostView->ImageChanged();
        EditsUnsaved = true;
        ShowHistory();
        ShowAreaFocus();
        statusBar()->clearMessage();
        return;
    case EditResult::NoArea:
        statusBar()->showMessage(tr("Nothing changed: that point lies on a line or outside the "
                                    "painting; point inside an area."));
        return;
    case EditResult::SameColour:
        statusBar()->showMessage(tr("Nothing changed: the area has that colour already."));
        return;
    case EditResult::SameArea:
        statusBar()->showMessage(
            tr("No merge: press in one area and release in the neighbour to join it to."));
        return;
    case EditResult::NotNeighbours:
        statusBar()->showMessage(
            tr("No merge: the two areas do not share a whole side, so they would not make one "
               "rectangle."));
        return;
    case EditResult::NotColoured:
        statusBar()->showMessage(tr("No merge: the area has no colour yet."));
        return;
    case EditResult::TableFull:
        statusBar()->showMessage(
            tr("No cut: the painting already holds %1 areas, the most it can.").arg(MaxAreas));
        return;
    }
}

void TForm1::ApplyHistory() {
    TakeStep(true);
}

void TForm1::RedoHistory() {
    TakeStep(false);
}

// An edit taken back or made again repaints the Post view alone, as an edit does; a painting
// brings back its parameters and shows in both views.
void TForm1::TakeStep(bool back) {
    const std::optional<StepKind> kind = back ? UndoHistory.UndoKind() : UndoHistory.RedoKind();
    if (!kind) {
        return;
    }
    if (IsEdit(*kind)) {
        BeforeEdit();
    }
    if (back) {
        UndoHistory.Undo(*painting_, PaintingParameters);
    } else {
        UndoHistory.Redo(*painting_, PaintingParameters);
    }
    if (IsEdit(*kind)) {
        PostView->ImageChanged();
        EditsUnsaved = EditsUnsaved || !back; // an edit made again is unsaved again
        ShowAreaFocus();
    } else {
        ShowPaintingParameters();
        ShowPainting();
    }
    ShowHistory();
    statusBar()->showMessage((back ? tr("Undone: %1") : tr("Redone: %1")).arg(StepName(*kind)));
}

// The buttons can be pressed only when they would do something, and say what.
void TForm1::ShowHistory() {
    const std::optional<StepKind> undo = UndoHistory.UndoKind();
    const std::optional<StepKind> redo = UndoHistory.RedoKind();
    UndoBtn->setEnabled(undo.has_value());
    RedoBtn->setEnabled(redo.has_value());
    UndoBtn->setToolTip(undo ? tr("Undo %1").arg(StepName(*undo)) : tr("Nothing to undo"));
    RedoBtn->setToolTip(redo ? tr("Redo %1").arg(StepName(*redo)) : tr("Nothing to redo"));
}

void TForm1::CopyEditBitmap() {
    // The Result view shows the painting's pixels as they are now, until the next edit; the
    // clipboard gets a copy of its own, which later edits leave alone.
    ResultView->ShareImage(*PostView);
    QGuiApplication::clipboard()->setImage(PostView->Image().copy());
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // Tabbing into the painting gives its focus to an area.
    if (watched == PostView && event->type() == QEvent::FocusIn) {
        ShowAreaFocus();
    }
    const bool press = event->type() == QEvent::KeyPress;
    if (!press && event->type() != QEvent::KeyRelease) {
        return QMainWindow::eventFilter(watched, event);
    }
    // The keys of this window, and of the gallery, whose choices are steps of the history too.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr ||
        (widget->window() != this && widget->window() != VariationsForm.data())) {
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
    if (watched == PostView && PostViewKeyDown(key->key(), key->modifiers())) {
        return true;
    }
    FormKeyDown(key->key(), modifiers);
    // Undo and Redo are the window's, whatever control has the focus: no text field takes
    // them instead.
    const bool history = modifiers.testFlag(Qt::ControlModifier) &&
                         (key->key() == Qt::Key_Z || key->key() == Qt::Key_Y);
    return history || QMainWindow::eventFilter(watched, event);
}

void TForm1::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers.testFlag(Qt::ControlModifier)) {
        if (key == Qt::Key_Z && !modifiers.testFlag(Qt::ShiftModifier)) {
            ApplyHistory();
        } else if (key == Qt::Key_Z || key == Qt::Key_Y) {
            RedoHistory();
        }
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

// The swatches show the painting's own palette, which a recolour paints with.
void TForm1::ShowEditorPalette() {
    const std::pair<Swatch*, int32_t> swatches[] = {{Shape10, ColourRed},
                                                    {Shape9, ColourBlue},
                                                    {Shape8, ColourYellow},
                                                    {Shape7, ColourWhite},
                                                    {Shape11, ColourBlack}};
    for (const auto& [swatch, colour] : swatches) {
        swatch->SetColour(QColor::fromRgb(painting_->Palette[colour]));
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
