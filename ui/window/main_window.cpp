#include "ui/window/main_window.h"

#include "engine/create_painting.h"
#include "export/bitmap_image.h"
#include "persistence/settings_values.h"
#include "ui/dialogs/update_window.h"
#include "ui/support/application.h"
#include "ui/support/product.h"
#include "ui/support/shell_folders.h"
#include "ui/widgets/floating_window.h"
#include "ui/widgets/image_view.h"
#include "ui/widgets/view_strip.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <cmath>
#include <exception>

namespace brastelin {

namespace {

constexpr QSize ClientSize(797, 504);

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
    setCentralWidget(client);

    // The menu bar and the status bar lie outside the client area.
    resize(ClientSize.width(),
           ClientSize.height() + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    move(screen()->availableGeometry().center() - rect().center());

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
    ReportWhenShown(LoadSettings());
    CreateToolTips();
    LanguageTexts = ReadLanguage();
    if (CurrentSettings().CBDefaults) {
        SettingsSection = QString::fromLatin1(DefaultsSectionName);
        ReportWhenShown(LoadSettings());
        SettingsSection = QString::fromLatin1(SettingsSectionName);
    }
    SetShapeColours();

    PageControl1->setTabVisible(PageHidden, false);
    PageControl1->setTabVisible(PageOptions, false);
    PageControl1->setCurrentIndex(PageResult);

    const int32_t step = painting_->GridStep;
    const PaintSettings settings = CurrentSettings();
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
    RefreshAllowed = true;

    setWindowTitle(QStringLiteral(" Brastelin v") + ProductVersion);
    Application::SetTitle(windowTitle());
    if (CurrentSettings().CBAutoStart) {
        StartBrastelin();
    }
}

void TForm1::FormClose() {
    // A failed save must not keep the user from leaving: it is reported, and the window closes.
    try {
        if (CurrentSettings().CBSaveExit) {
            SaveSettings();
        } else {
            SaveAutosaveOff();
        }
    } catch (const std::exception& error) {
        Application::ShowError(QString::fromUtf8(error.what()));
    }
    if (PanelWindowOpen && ToolWindow) {
        ToolWindow->close();
    }
    if (UpdateForm) {
        UpdateForm->close();
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TForm1::StartBrastelin() {
    Painting& painting = *painting_;
    const int32_t previousWidth = painting.PaintWidth;
    const int32_t previousHeight = painting.PaintHeight;
    painting.PaintWidth = PaintWidth;
    painting.PaintHeight = PaintHeight;
    const bool created = brastelin::StartBrastelin(painting, CurrentSettings(), random_);
    // Said of the size asked for, before a failed painting takes back its size.
    ExplainPainting(created);
    if (created) {
        ShowPainting();
    } else {
        // No new picture: the painting on show keeps its own size.
        painting.PaintWidth = previousWidth;
        painting.PaintHeight = previousHeight;
    }
    Label8->setText(PaintSizeText(PaintWidth, PaintHeight));
}

void TForm1::ShowPainting() {
    // A picture made anew renumbers or replaces the slots that the undo entries name.
    UndoHistory.Clear();
    // Both views show the painting's own pixels, so nothing is copied while the user waits,
    // and at their equal sizes their reduced pictures serve both. The Result view keeps the
    // picture as it is now: it takes a copy of its own before the first edit (BeforeEdit).
    const Bitmap32& bitmap = painting_->PaintBitmap;
    ResultView->SetImage(SharedImageOf(bitmap), {painting_->PenColour, bitmap.RepeatedRows()});
    PostView->ShareImage(*ResultView);
    PageControl1->setCurrentIndex(PageResult);
}

} // namespace brastelin
