#include "ui/main_window.h"

#include "engine/create_painting.h"
#include "export/bitmap_image.h"
#include "persistence/settings_values.h"
#include "ui/application.h"
#include "ui/floating_window.h"
#include "ui/image_view.h"
#include "ui/product.h"
#include "ui/shell_folders.h"
#include "ui/swatch.h"
#include "ui/update_window.h"
#include "ui/view_strip.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>
#include <exception>

namespace brastelin {

namespace {

constexpr QSize ClientSize(797, 504);

enum PageIndex { PageResult, PagePost, PageOptions, PageHidden };

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), painting_(std::make_unique<Painting>()) {
    setObjectName(QStringLiteral("Form1"));
    BuildMenu();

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

    ConnectHandlers();
    ConnectEditor();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::ConnectHandlers() {
    connect(StartBtn, &QPushButton::clicked, this, &TForm1::StartBrastelin);
    connect(Save1, &QAction::triggered, this, &TForm1::SaveBrastelin);
    connect(Export1, &QAction::triggered, this, &TForm1::ExportPainting);
    connect(Exit1, &QAction::triggered, this, &TForm1::ExitApplication);
    connect(Save2, &QAction::triggered, this, &TForm1::SaveProject);
    connect(Read2, &QAction::triggered, this, &TForm1::OpenProject);
    connect(Default1, &QAction::triggered, this, &TForm1::SetDefaults);
    connect(Checkforupdate1, &QAction::triggered, this, &TForm1::ShowWebUpdate);
    connect(Skin1, &QAction::triggered, this, &TForm1::SelectSkin);
    connect(About1, &QAction::triggered, this, &TForm1::ShowAbout);
    connect(Help1, &QAction::triggered, this, &TForm1::ShowHelp);
    connect(ZerpCtrlBtn, &QAction::triggered, this, [this] { ChangeTab(ZerpCtrlBtn); });
    for (QToolButton* button : {SizeCtrlBtn, ShapeCtrlBtn, ManualCtrlBtn, GenCtrlBtn}) {
        connect(button, &QToolButton::clicked, this, [this, button] { ChangeTab(button); });
    }
    for (QScrollBar* bar : {GridSize, MinBar, WidthBar, MaxCellBar, IterBar, RatioBar}) {
        connect(bar, &QScrollBar::valueChanged, this, &TForm1::BarChange);
    }
    connect(PlateBox, &QComboBox::currentIndexChanged, this, &TForm1::SetQuickSize);
    for (QSpinBox* spin : {HorSize, VerSize}) {
        connect(spin, &QSpinBox::valueChanged, this, &TForm1::SetQuickSize);
    }
    for (QSpinBox* spin : {HorSpin, VerSpin}) {
        connect(spin, &QSpinBox::valueChanged, this, &TForm1::SetManualSize);
    }
    for (QSpinBox* spin : {RedSpin, BlueSpin, YellowSpin, WhiteSpin, BlackSpin}) {
        connect(spin, &QSpinBox::valueChanged, this, &TForm1::ColourSpinChange);
    }
    // Only the button being checked runs the handler, as a click would.
    for (QRadioButton* button : {RBType1, RBType2}) {
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                SetType();
            }
        });
    }
    for (QPushButton* button : {FitBtn, FullBtn}) {
        connect(button, &QPushButton::clicked, this, [this, button] { SetZoom(button); });
    }
}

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
    CreateHints();
    LanguageTexts = ReadLanguage();
    if (CBDefaults->isChecked()) {
        SettingsSection = QString::fromLatin1(DefaultsSectionName);
        ReportWhenShown(LoadSettings());
        SettingsSection = QString::fromLatin1(SettingsSectionName);
    }
    SetShapeColours();

    PageControl1->setTabVisible(PageHidden, false);
    PageControl1->setTabVisible(PageOptions, false);
    PageControl1->setCurrentIndex(PageResult);

    const int32_t step = painting_->GridStep;
    PaintWidth = static_cast<int32_t>(std::lround(HorSpin->value())) / step * step;
    PaintHeight = static_cast<int32_t>(std::lround(VerSpin->value())) / step * step;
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
    if (CBAutoStart->isChecked()) {
        StartBrastelin();
    }
}

void TForm1::FormClose() {
    // A failed save must not keep the user from leaving: it is reported, and the window closes.
    try {
        if (CBSaveExit->isChecked()) {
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

// Closing the window runs FormClose once, whichever way the user leaves.
void TForm1::ExitApplication() {
    close();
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
    // and at their equal sizes one reduced picture serves both. The Result view keeps the
    // picture as it is now: it takes a copy of its own before the first edit (BeforeEdit).
    const Bitmap32& bitmap = painting_->PaintBitmap;
    ResultView->SetImage(SharedImageOf(bitmap), {painting_->PenColour, bitmap.RepeatedRows()});
    PostView->ShareImage(*ResultView);
    PageControl1->setCurrentIndex(PageResult);
}

QString TForm1::PaintSizeText(int32_t width, int32_t height) {
    return tr("Size: %1 x %2 pixels").arg(width).arg(height);
}

QString TForm1::CorrectedSizeText(int32_t width, int32_t height) {
    return tr("Corrected for pen width: %1 x %2").arg(width).arg(height);
}

void TForm1::SetShapeColours() {
    for (int n = 1; n <= PaletteSize; ++n) {
        painting_->Palette[n] = Shapes[n]->Colour().rgb() | 0xFF000000u;
    }
}

PaintSettings TForm1::CurrentSettings() const {
    PaintSettings s;
    s.GridSize = GridSize->value();
    s.MinBar = MinBar->value();
    s.WidthBar = WidthBar->value();
    s.IterBar = IterBar->value();
    s.RatioBar = RatioBar->value();
    s.MaxCellBar = MaxCellBar->value();
    s.RedSpin = RedSpin->value();
    s.BlueSpin = BlueSpin->value();
    s.YellowSpin = YellowSpin->value();
    s.WhiteSpin = WhiteSpin->value();
    s.BlackSpin = BlackSpin->value();
    s.HorSpin = HorSpin->value();
    s.VerSpin = VerSpin->value();
    s.PlateBox = PlateBox->currentIndex();
    s.HorSize = HorSize->value();
    s.VerSize = VerSize->value();
    s.CBAuto = CBAuto->isChecked();
    s.CBMerge = CBMerge->isChecked();
    s.CBAutoStart = CBAutoStart->isChecked();
    s.CBSaveExit = CBSaveExit->isChecked();
    s.CBRandom = CBRandom->isChecked();
    s.CBDefaults = CBDefaults->isChecked();
    s.CBEdge = CBEdge->isChecked();
    s.CBGrid = CBGrid->isChecked();
    return s;
}

} // namespace brastelin
