// Builds the controls of the main window: menu, side panel, pages and the five parameter panels.
#include "engine/baseplate_table.h"
#include "export/bitmap_image.h"
#include "ui/widgets/edit_cursors.h"
#include "ui/widgets/image_view.h"
#include "ui/widgets/parameter_bar.h"
#include "ui/widgets/side_pictures.h"
#include "ui/widgets/swatch.h"
#include "ui/widgets/view_strip.h"
#include "ui/widgets/zerp_picture.h"
#include "ui/window/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

namespace brastelin {

namespace {

constexpr int SidePanelWidth = 132;
// The widest painting size a label shows: four digits each way.
constexpr int32_t WidestSize = 8888;

template <typename Widget> Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* MakeLabel(const char* name, const QString& text = {}) {
    return Named(new QLabel(text), name);
}

QScrollBar* MakeBar(const char* name, int minimum, int maximum, int largeChange, int initial) {
    auto* bar = Named(new ParameterBar, name);
    bar->setRange(minimum, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(largeChange);
    bar->setValue(initial);
    return bar;
}

QSpinBox* MakeSpin(const char* name, int minimum, int maximum, int step, int initial) {
    auto* spin = Named(new QSpinBox, name);
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    spin->setValue(initial);
    return spin;
}

QCheckBox* MakeCheck(const char* name, const char* caption, bool checked) {
    auto* box = Named(new QCheckBox(QString::fromLatin1(caption)), name);
    box->setChecked(checked);
    return box;
}

QToolButton* MakeSideButton(const char* name, const char* caption, SidePicture picture) {
    auto* button = Named(new QToolButton, name);
    button->setText(QString::fromLatin1(caption));
    button->setIcon(SidePictureIcon(picture));
    button->setIconSize(QSize(SidePictureSize, SidePictureSize));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

// A parameter panel resting on its page, holding a group box with the given caption. The panel
// keeps its designed size unless its contents need more (a larger system font).
QGroupBox* MakePanel(QWidget*& panel, const char* name, const char* caption, QWidget* page) {
    panel = Named(new QWidget(page), name);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* group = new QGroupBox(QString::fromLatin1(caption));
    layout->addWidget(group);
    return group;
}

void FixPanelSize(QWidget* panel, QSize designed) {
    panel->setFixedSize(designed.expandedTo(panel->minimumSizeHint()));
}

} // namespace

void TForm1::BuildMenu() {
    // Items whose feature is not built yet are shown disabled.
    auto add = [this](QMenu* menu, QAction*& action, const char* name, const char* caption,
                      bool built) {
        action = Named(menu->addAction(QString::fromUtf8(caption)), name);
        action->setEnabled(built);
    };
    // An ampersand marks the item's Alt key; "…" ends the items that open a dialog.
    QMenu* file = menuBar()->addMenu(tr("&File"));
    add(file, Save1, "Save1", "&Save…", true);
    add(file, Export1, "Export1", "&Export…", true);
    add(file, Exit1, "Exit1", "E&xit", true);
    QMenu* project = menuBar()->addMenu(tr("&Project"));
    add(project, Save2, "Save2", "&Save…", true);
    add(project, Read2, "Read2", "&Read…", true);
    add(project, Default1, "Default1", "&Default", true);
    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    add(tools, Skin1, "Skin1", "&Skin…", true);
    add(tools, About1, "About1", "&About", true);
    add(tools, Help1, "Help1", "&Help", true);
    Help1->setShortcut(QKeySequence::HelpContents);
    Help1->setShortcutContext(Qt::ApplicationShortcut);
    add(tools, Checkforupdate1, "Checkforupdate1", "&Check for update", true);
    add(tools, ZerpCtrlBtn, "ZerpCtrlBtn", "&Zerp Brastelin", true);

    Save1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Save2->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    Read2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The commands also answer from the panel window, where the parameters are changed.
    for (QAction* action : {Save1, Save2, Read2, Exit1}) {
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
}

QWidget* TForm1::BuildSidePanel() {
    Panel1 = Named(new QWidget, "Panel1");
    auto* layout = new QVBoxLayout(Panel1);
    layout->setContentsMargins(6, 8, 6, 8);

    StartBtn = Named(new QPushButton(tr("Create painting")), "StartBtn");
    StartBtn->setMinimumHeight(34);
    layout->addWidget(StartBtn);
    auto* create = Named(new QAction(this), "CreateKeys");
    create->setShortcuts({QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_Return),
                          QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    create->setShortcutContext(Qt::ApplicationShortcut);
    addAction(create);
    connect(create, &QAction::triggered, StartBtn, &QPushButton::click);
    Label8 = MakeLabel("Label8");
    Label8->setAlignment(Qt::AlignCenter);
    layout->addWidget(Label8);
    layout->addSpacing(10);

    SizeCtrlBtn = MakeSideButton("SizeCtrlBtn", "Quick size", SidePicture::Quick);
    ShapeCtrlBtn = MakeSideButton("ShapeCtrlBtn", "Shape settings", SidePicture::Size);
    ManualCtrlBtn = MakeSideButton("ManualCtrlBtn", "Manual size", SidePicture::Colortuning);
    GenCtrlBtn = MakeSideButton("GenCtrlBtn", "General options", SidePicture::Pref);
    for (QToolButton* button : {SizeCtrlBtn, ShapeCtrlBtn, ManualCtrlBtn, GenCtrlBtn}) {
        layout->addWidget(button);
    }
    layout->addStretch();
    // One line for every size, so the buttons below never move.
    const int widest =
        Label8->fontMetrics().horizontalAdvance(PaintSizeText(WidestSize, WidestSize));
    Panel1->setFixedWidth(std::max(SidePanelWidth, widest + 2 * 8));
    return Panel1;
}

QWidget* TForm1::BuildResultPage() {
    TabResult = Named(new QWidget, "TabResult");
    auto* layout = new QVBoxLayout(TabResult);
    ResultView = Named(new ImageView, "ResultView");
    ResultView->setCursor(Qt::SizeAllCursor);
    layout->addWidget(ResultView, 1);

    ResultStrip = Named(new ViewStrip, "ResultStrip");
    auto* strip = new QHBoxLayout(ResultStrip);
    strip->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ResultStrip);
    struct Share {
        QSpinBox*& spin;
        const char* name;
        int initial;
        const char* swatchName;
        QColor colour;
    };
    const Share shares[] = {
        {RedSpin, "RedSpin", 10, "Shape1", QColor(255, 0, 0)},
        {BlueSpin, "BlueSpin", 10, "Shape2", QColor(0, 0, 255)},
        {YellowSpin, "YellowSpin", 10, "Shape3", QColor(255, 255, 0)},
        {WhiteSpin, "WhiteSpin", 60, "Shape4", QColor(255, 255, 255)},
        {BlackSpin, "BlackSpin", 10, "Shape5", QColor(0, 0, 0)},
    };
    int number = 1;
    for (const Share& share : shares) {
        share.spin = MakeSpin(share.name, 0, 100, 1, share.initial);
        Shapes[number] = Named(new Swatch(share.colour), share.swatchName);
        Shapes[number]->setFixedHeight(6);
        auto* column = new QVBoxLayout;
        column->setSpacing(2);
        column->addWidget(share.spin);
        column->addWidget(Shapes[number]);
        strip->addLayout(column);
        ++number;
    }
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
    strip->addWidget(FitBtn);
    strip->addWidget(FullBtn);
    return TabResult;
}

QWidget* TForm1::BuildPostPage() {
    TabPost = Named(new QWidget, "TabPost");
    auto* layout = new QVBoxLayout(TabPost);
    PostView = Named(new ImageView, "PostView");
    PostView->setCursor(PaintBucketCursor(PostView->devicePixelRatio()));
    PostView->viewport()->setMouseTracking(true); // the position label follows the mouse
    layout->addWidget(PostView, 1);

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
    };
    const Entry entries[] = {
        {Shape10, "Shape10", QColor(255, 0, 0)}, {Shape9, "Shape9", QColor(0, 0, 255)},
        {Shape8, "Shape8", QColor(255, 255, 0)}, {Shape7, "Shape7", QColor(255, 255, 255)},
        {Shape11, "Shape11", QColor(0, 0, 0)},
    };
    int left = 4;
    for (const Entry& entry : entries) {
        entry.shape = Named(new Swatch(entry.colour, ColorPanel), entry.name);
        entry.shape->setGeometry(left, 4, SwatchSize, SwatchSize);
        left += Pitch;
    }
    Shape0 = Named(new SwatchMarker(ColorPanel), "Shape0");
    Shape0->setGeometry(Shape10->x() - 2, 2, SwatchSize + 4, SwatchSize + 4);
    Shape0->raise();
    return ColorPanel;
}

void TForm1::BuildQuickPanel() {
    QGroupBox* group = MakePanel(QuickPanel, "QuickPanel", " LEGO and bead baseplates", TabHidden);
    auto* grid = new QGridLayout(group);
    PlateBox = Named(new QComboBox, "PlateBox");
    for (const Baseplate& plate : BaseplateTable) {
        PlateBox->addItem(QString::fromLatin1(plate.Text));
    }
    HorSize = MakeSpin("HorSize", 1, 24, 1, 1);
    VerSize = MakeSpin("VerSize", 1, 24, 1, 1);
    grid->addWidget(MakeLabel("Label4", tr("Baseplate:")), 0, 0);
    grid->addWidget(PlateBox, 0, 1, 1, 2);
    grid->addWidget(MakeLabel("Label9", tr("Hor x Ver:")), 1, 0);
    grid->addWidget(HorSize, 1, 1);
    grid->addWidget(VerSize, 1, 2);
    FixPanelSize(QuickPanel, QSize(225, 107));
}

void TForm1::BuildShapePanel() {
    QGroupBox* group =
        MakePanel(ShapePanel, "ShapePanel", " Painting types and size parameters", TabHidden);
    auto* grid = new QGridLayout(group);
    RBType1 = Named(new QRadioButton(tr(" Type 1")), "RBType1");
    RBType2 = Named(new QRadioButton(tr(" Type 2")), "RBType2");
    RBType1->setChecked(true);
    grid->addWidget(RBType1, 0, 0);
    grid->addWidget(RBType2, 0, 1);

    struct Row {
        QScrollBar*& bar;
        const char* name;
        int minimum, maximum, largeChange, initial;
        QLabel*& label;
        const char* labelName;
    };
    const Row rows[] = {
        {GridSize, "GridSize", 2, 32, 2, 16, Label1, "Label1"},
        {MinBar, "MinBar", 1, 80, 2, 10, Label2, "Label2"},
        {WidthBar, "WidthBar", 1, 40, 2, 12, Label3, "Label3"},
        {MaxCellBar, "MaxCellBar", 20, 80, 1, 40, Label10, "Label10"},
        {IterBar, "IterBar", 1, 7, 1, 3, Label5, "Label5"},
        {RatioBar, "RatioBar", 25, 40, 1, 30, Label7, "Label7"},
    };
    int line = 1;
    for (const Row& row : rows) {
        row.bar = MakeBar(row.name, row.minimum, row.maximum, row.largeChange, row.initial);
        row.label = MakeLabel(row.labelName);
        row.label->setMinimumWidth(88);
        grid->addWidget(row.bar, line, 0);
        grid->addWidget(row.label, line, 1);
        ++line;
    }
    grid->setColumnStretch(0, 1);
    FixPanelSize(ShapePanel, QSize(225, 281));
}

void TForm1::BuildManualPanel() {
    QGroupBox* group =
        MakePanel(ManualPanel, "ManualPanel", " Painting size in pixels", TabOptions);
    auto* grid = new QGridLayout(group);
    HorSpin = MakeSpin("HorSpin", 48, 4800, 16, 1200);
    VerSpin = MakeSpin("VerSpin", 48, 4800, 16, 800);
    grid->addWidget(HorSpin, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("x")), 0, 1, Qt::AlignCenter);
    grid->addWidget(VerSpin, 0, 2);
    // Sized for the widest text, so the label keeps to one line.
    Label11 = MakeLabel("Label11", CorrectedSizeText(WidestSize, WidestSize));
    grid->addWidget(Label11, 1, 0, 1, 3);
    FixPanelSize(ManualPanel, QSize(218, 114));
}

void TForm1::BuildGenPanel() {
    QGroupBox* group = MakePanel(GenPanel, "GenPanel", " General options and settings", TabOptions);
    auto* layout = new QVBoxLayout(group);
    CBAutoStart = MakeCheck("CBAutoStart", " Automatic at start", true);
    CBAuto = MakeCheck("CBAuto", " Automatic refresh", true);
    CBMerge = MakeCheck("CBMerge", " Merge areas", false);
    CBSaveExit = MakeCheck("CBSaveExit", " Save settings at exit", true);
    CBRandom = MakeCheck("CBRandom", " Randomise at start", true);
    CBDefaults = MakeCheck("CBDefaults", " Start with default settings", true);
    CBEdge = MakeCheck("CBEdge", " Draw edge line", false);
    CBGrid = MakeCheck("CBGrid", " Cut to grid", false);
    for (QCheckBox* box :
         {CBAutoStart, CBAuto, CBMerge, CBSaveExit, CBRandom, CBDefaults, CBEdge, CBGrid}) {
        layout->addWidget(box);
    }
    auto* lineColour = new QHBoxLayout;
    Shapes[6] = Named(new Swatch(Qt::black), "Shape6");
    Shapes[6]->setFixedSize(24, 16);
    lineColour->addWidget(Shapes[6]);
    lineColour->addWidget(new QLabel(tr("Line colour")));
    lineColour->addStretch();
    layout->addLayout(lineColour);
    FixPanelSize(GenPanel, QSize(218, 271));
}

void TForm1::BuildZerpPanel() {
    ZerpPanel = Named(new QWidget(TabHidden), "ZerpPanel");
    auto* layout = new QHBoxLayout(ZerpPanel);
    auto* picture = MakeLabel("BrastelinImg");
    picture->setPixmap(PixelExactPixmap(ZerpPicture(140), ZerpPanel->devicePixelRatio()));
    layout->addWidget(picture);
    auto* biography = MakeLabel(
        "ZerpLbl",
        tr("Zerp Brastelin is the painter who lives in this program. Give him a canvas, a "
           "grid and a few colour shares, and he divides the canvas by straight black lines "
           "into rectangles, fills some of them with red, blue, yellow or black and leaves "
           "the rest white. He works fast, never tires, and never paints the same picture "
           "twice."));
    biography->setWordWrap(true);
    biography->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(biography, 1);
    FixPanelSize(ZerpPanel, QSize(565, 161));
}

} // namespace brastelin
