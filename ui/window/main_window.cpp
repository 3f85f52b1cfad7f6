#include "ui/window/main_window.h"

#include "editor/area_edits.h"
#include "engine/create_painting.h"
#include "export/bitmap_image.h"
#include "persistence/colour_text.h"
#include "persistence/settings_values.h"
#include "ui/dialogs/unsaved_edits_question.h"
#include "ui/dialogs/update_window.h"
#include "ui/support/application.h"
#include "ui/support/product.h"
#include "ui/support/shell_folders.h"
#include "ui/widgets/floating_window.h"
#include "ui/widgets/image_view.h"
#include "ui/widgets/view_strip.h"
#include "ui/widgets/zoom_controls.h"
#include "ui/window/window_parts.h"

#include <QAbstractSlider>
#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <cmath>
#include <exception>

namespace brastelin {

namespace {

enum PageIndex { PageResult, PagePost, PageOptions, PageHidden };

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), painting_(std::make_unique<Painting>()) {
    setObjectName(QStringLiteral("Form1"));
    BuildFileMenu();
    BuildProjectMenu();
    BuildToolsMenu();

    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(BuildResultPage(), tr("  Result  "));
    PageControl1->addTab(BuildPostPage(), tr("  Post-process  "));
    ViewStrip::MakeTwins(ResultStrip, PostStrip);
    TabOptions = new QWidget;
    TabOptions->setObjectName(QStringLiteral("TabOptions"));
    PageControl1->addTab(TabOptions, tr("  Options  "));
    TabHidden = new QWidget;
    TabHidden->setObjectName(QStringLiteral("TabHidden"));
    PageControl1->addTab(TabHidden, tr("  Invisible  "));
    BuildQuickPanel();
    BuildShapePanel();
    BuildManualPanel();
    BuildGenPanel();
    BuildZerpPanel();

    auto* client = new QWidget;
    auto* layout = new QHBoxLayout(client);
    layout->setContentsMargins(0, 0, 4, 4);
    layout->addWidget(BuildSidePanel());
    layout->addWidget(PageControl1, 1);
    // On a screen too small for the window, at a large scale, the window still fits the screen:
    // its contents scroll instead.
    auto* scroller = Named(new QScrollArea, "ClientScroller");
    scroller->setWidget(client);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->viewport()->setAutoFillBackground(false);
    client->setAutoFillBackground(false);
    setCentralWidget(scroller);
    setAcceptDrops(true);

    // The zoom keys work on the view in front; Ctrl+C copies the picture from the Post-process
    // page alone.
    ZoomInAction = Named(new QAction(this), "ZoomInAction");
    ZoomInAction->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    ZoomOutAction = Named(new QAction(this), "ZoomOutAction");
    ZoomOutAction->setShortcut(QKeySequence::ZoomOut);
    for (QAction* zoom : {ZoomInAction, ZoomOutAction}) {
        addAction(zoom);
        connect(zoom, &QAction::triggered, this, [this, zoom] {
            if (ImageView* view = ViewInFront()) {
                view->ZoomStep(zoom == ZoomInAction);
            }
        });
    }
    // Fit and 1:1 from the keys, as the buttons beside the tabs give them.
    FitAction = Named(new QAction(this), "FitAction");
    FitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    ActualSizeAction = Named(new QAction(this), "ActualSizeAction");
    ActualSizeAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    for (QAction* size : {FitAction, ActualSizeAction}) {
        addAction(size);
        connect(size, &QAction::triggered, this, [this, size] {
            if (ImageView* view = ViewInFront()) {
                if (size == FitAction) {
                    view->SetAutoFit(true);
                } else {
                    view->SetZoom(100);
                }
            }
        });
    }
    // One set of zoom controls, beside the tabs, serves the view in front.
    auto* zoom = Named(new ZoomControls, "ZoomControls");
    PageControl1->setCornerWidget(zoom, Qt::TopRightCorner);
    const auto viewChanged = [this, zoom] {
        zoom->SetView(ViewInFront());
        CopyAction->setEnabled(ViewInFront() == PostView);
    };
    connect(PageControl1, &QTabWidget::currentChanged, this, viewChanged);
    viewChanged();

    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    RefreshAllowed = false;
    SizeUpdating = false;

    PersonalFolder = PersonalDocumentsFolder();
    ProjectsFolder = UserProjectsFolder();
    SettingsFolder = UserSettingsFolder();
    PictureFolder = UserPicturesFolder();
    SettingsSection = QString::fromLatin1(SettingsSectionName);

    ReportWhenShown(CreateInitialSettings());
    ShowLanguageSetting();
    ReportWhenShown(LoadSettings());
    CreateToolTips();
    LanguageTexts = ReadLanguage();
    if (CurrentSettings().CBDefaults) {
        SettingsSection = QString::fromLatin1(DefaultsSectionName);
        ReportWhenShown(LoadSettings());
        SettingsSection = QString::fromLatin1(SettingsSectionName);
    }
    SetShapeColours();
    ShowEditorPalette();

    PageControl1->setTabVisible(PageHidden, false);
    PageControl1->setTabVisible(PageOptions, false);
    PageControl1->setCurrentIndex(PageResult);

    const PaintSettings settings = CurrentSettings();
    const int32_t step = GridStepOf(settings);
    PaintWidth = static_cast<int32_t>(std::lround(settings.HorSpin)) / step * step;
    PaintHeight = static_cast<int32_t>(std::lround(settings.VerSpin)) / step * step;
    painting_->PaintWidth = PaintWidth;
    painting_->PaintHeight = PaintHeight;
    painting_->PaintBitmap.Resize(PaintWidth, PaintHeight);

    // Prime the labels and the size. The manual size is the size in force after start-up: it
    // mirrors every baseplate choice, and the settings have run the baseplate handler already,
    // which primed again would overwrite the manual size with the baseplate size.
    BarChange();
    SetManualSize();
    ColourSpinChange();
    RestoreSession();
    RefreshAllowed = true;
    PaintingParameters = CurrentSettings();
    // As loaded at start: the option decides for the whole run.
    random_ = SeedSeries(CurrentSettings().CBRandom);

    setWindowTitle(QStringLiteral(" Brastelin v") + ProductVersion);
    Application::SetTitle(windowTitle());
    if (CurrentSettings().CBAutoStart) {
        StartBrastelin();
    }
}

void TForm1::FormClose() {
    // Closed first, so the panel window's place is remembered with the others.
    if (PanelWindowOpen && ToolWindow) {
        ToolWindow->close();
    }
    if (UpdateForm) {
        UpdateForm->close();
    }
    // A failed save must not keep the user from leaving: it is reported, and the window closes.
    try {
        if (CurrentSettings().CBSaveExit) {
            SaveSettings();
        } else {
            SaveAutosaveOff();
        }
        SaveSession();
    } catch (const std::exception& error) {
        Application::ShowError(QString::fromUtf8(error.what()));
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!MayClose()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

// Everything else can be undone; edits not saved would be lost with the history.
bool TForm1::MayClose() {
    if (!EditsUnsaved) {
        return true;
    }
    switch (AskAboutUnsavedEdits(this)) {
    case UnsavedEditsAnswer::SaveProject:
        // A save that fails is reported, and the window stays with the edits.
        try {
            SaveProject();
        } catch (const std::exception& error) {
            Application::ShowError(QString::fromUtf8(error.what()));
        }
        return !EditsUnsaved; // so does a cancelled save dialog
    case UnsavedEditsAnswer::Discard:
        return true;
    case UnsavedEditsAnswer::Cancel:
        return false;
    }
    return false;
}

void TForm1::StartBrastelin() {
    PaintSeed(NewSeed(random_));
}

// A parameter changed: with " Keep layout" the painting on show is made again from its own
// seed, with the parameters as they now stand; otherwise, or when it has no seed, a new one.
void TForm1::PaintAfterChange() {
    if (KeepsLayout()) {
        PaintSeed(*painting_->Seed);
    } else {
        StartBrastelin();
    }
}

bool TForm1::KeepsLayout() const {
    return CurrentSettings().CBKeepLayout && painting_->Seed.has_value();
}

// The painting of the seed with the parameters, type, size and palette the controls show: the
// pixels brastelin-render makes of them.
void TForm1::PaintSeed(uint64_t seed) {
    Painting& painting = *painting_;
    PaintingState replaced = ShownState();
    const PaintSettings settings = CurrentSettings();
    // The new painting takes the type, size, grid and palette the controls show.
    painting.PaintType = PaintTypeShown();
    painting.PaintWidth = PaintWidth;
    painting.PaintHeight = PaintHeight;
    painting.GridStep = GridStepOf(settings);
    SetShapeColours();
    const bool created = brastelin::StartBrastelin(painting, settings, seed);
    // Said of the size asked for, before a failed painting takes back its size.
    ExplainPainting(created);
    if (created) {
        PaintingReplaced(StepKind::NewPainting, std::move(replaced), settings);
        // Saves of it propose the moment it was made as its name.
        PaintingName = QStringLiteral("Brastelin ") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    } else {
        // No new picture: the painting on show keeps what it had; its tables are untouched.
        painting.PaintType = replaced.PaintType;
        painting.PaintWidth = replaced.PaintWidth;
        painting.PaintHeight = replaced.PaintHeight;
        painting.Palette = replaced.Palette;
    }
    Label8->setText(PaintSizeText(PaintWidth, PaintHeight));
}

// The painting on show as the history keeps it.
PaintingState TForm1::ShownState() const {
    return StateOf(*painting_, PaintingParameters);
}

// How every new painting enters: made, coloured anew, read or adopted, the painting replaced
// becomes a step of the history (unless there was none on show), and the new one is shown with
// the parameters it was made with. Take `replaced` with ShownState before changing the
// painting.
void TForm1::PaintingReplaced(StepKind kind, PaintingState replaced,
                              const PaintSettings& parameters) {
    // A bar dragged paints at every position it passes; the drag is one step, from the painting
    // before it to the last.
    QAbstractSlider* dragged = DraggedBar();
    if (PaintingExists() && (dragged == nullptr || dragged != DragStepBar)) {
        UndoHistory.PushPainting(kind, std::move(replaced));
    }
    DragStepBar = dragged;
    PaintingParameters = parameters;
    ShowPainting();
    PageControl1->setCurrentIndex(PageResult);
    ShowHistory();
}

void TForm1::ShowPainting() {
    // Both views show the painting's own pixels, so nothing is copied while the user waits,
    // and at their equal sizes their reduced pictures serve both. The Result view keeps the
    // picture as it is now: it takes a copy of its own before the first edit (BeforeEdit).
    const Bitmap32& bitmap = painting_->PaintBitmap;
    ResultView->SetImage(SharedImageOf(bitmap), {painting_->PenColour, bitmap.RepeatedRows()});
    PostView->ShareImage(*ResultView);
    ShowEditorPalette();
    // The keyboard's focus goes to the area at its place in the new painting.
    FocusedArea = AreaAt(*painting_, FocusedPoint.X, FocusedPoint.Y);
    ShowAreaFocus();
    ShowSeed();
}

// The controls show the parameters, type and palette of the painting on show.
void TForm1::ShowPaintingParameters() {
    ShowParametersOf(PaintingParameters, painting_->Palette, painting_->PaintType);
}

// The controls show the parameters, palette and type, without painting anything; the program's
// options stay as the user set them.
void TForm1::ShowParametersOf(const PaintSettings& settings, const PaletteColours& palette,
                              uint8_t type) {
    RefreshAllowed = false;
    ShowParameters(WithOptionsOf(settings, CurrentSettings()));
    ShowSwatches(SwatchesOf(palette));
    ShowPaintType(type);
    BarChange();
    ColourSpinChange();
    RefreshAllowed = true;
}

uint8_t TForm1::PaintTypeShown() const {
    return RBType1->isChecked() ? 1 : 2;
}

ImageView* TForm1::ViewInFront() const {
    QWidget* page = PageControl1->currentWidget();
    return page == TabResult ? ResultView : page == TabPost ? PostView : nullptr;
}

} // namespace brastelin
