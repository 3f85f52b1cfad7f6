// The side panel: the create-painting button with the size of the next painting, and the four
// buttons that float one parameter panel at a time in the panel window.
#include "ui/widgets/floating_window.h"
#include "ui/widgets/side_pictures.h"
#include "ui/window/main_window.h"
#include "ui/window/window_parts.h"

#include <QAction>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace brastelin {

namespace {

constexpr int SidePanelWidth = 132;

QToolButton* MakeSideButton(const char* name, const QString& caption, SidePicture picture) {
    auto* button = Named(new QToolButton, name);
    button->setText(caption);
    button->setIcon(SidePictureIcon(picture));
    button->setIconSize(QSize(SidePictureSize, SidePictureSize));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

} // namespace

QWidget* TForm1::BuildSidePanel() {
    Panel1 = Named(new QWidget, "Panel1");
    auto* layout = new QVBoxLayout(Panel1);
    layout->setContentsMargins(6, 8, 6, 8);

    StartBtn = Named(new QPushButton(tr("Create painting")), "StartBtn");
    StartBtn->setMinimumHeight(34);
    layout->addWidget(StartBtn);
    connect(StartBtn, &QPushButton::clicked, this, &TForm1::StartBrastelin);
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

    SizeCtrlBtn = MakeSideButton("SizeCtrlBtn", tr("Quick size"), SidePicture::Quick);
    ShapeCtrlBtn = MakeSideButton("ShapeCtrlBtn", tr("Shape settings"), SidePicture::Size);
    ManualCtrlBtn = MakeSideButton("ManualCtrlBtn", tr("Manual size"), SidePicture::Colortuning);
    GenCtrlBtn = MakeSideButton("GenCtrlBtn", tr("General options"), SidePicture::Pref);
    for (QToolButton* button : {SizeCtrlBtn, ShapeCtrlBtn, ManualCtrlBtn, GenCtrlBtn}) {
        layout->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, button] { ChangeTab(button); });
    }
    layout->addStretch();
    // One line for every size, so the buttons below never move.
    const int widest =
        Label8->fontMetrics().horizontalAdvance(PaintSizeText(WidestSize, WidestSize));
    Panel1->setFixedWidth(std::max(SidePanelWidth, widest + 2 * 8));
    return Panel1;
}

QString TForm1::PaintSizeText(int32_t width, int32_t height) {
    return tr("Size: %1 x %2 pixels").arg(width).arg(height);
}

void TForm1::ChangeTab(QObject* sender) {
    const std::array<QObject*, 5> senders{SizeCtrlBtn, ShapeCtrlBtn, ManualCtrlBtn, GenCtrlBtn,
                                          ZerpCtrlBtn};
    const auto found = std::find(senders.begin(), senders.end(), sender);
    if (found == senders.end()) {
        return;
    }
    DockPanelHome(DockedPanel);

    const int number = static_cast<int>(found - senders.begin());
    QWidget* panel = Panels()[number];
    // The caption of the button or menu item, without the mark of its Alt key.
    const QString caption = sender->property("text").toString().remove('&');
    if (PanelWindowOpen && ToolWindow) {
        // The window keeps its place, which the panel it held leaves as its own.
        PanelPlaces[static_cast<size_t>(DockedPanel)] = ToolWindow->pos();
        ToolWindow->SetClientSize(panel->size());
    } else {
        CreateToolWindow(caption, panel->size(), PanelWindowPlace(number, panel->size()));
    }
    ToolWindow->setWindowTitle(caption);
    panel->setParent(ToolWindow);
    panel->move(0, 0);
    panel->show();
    // A wider panel must not run off the screen.
    ToolWindow->KeepOnScreen();
    // The panel's controls take the keys at once; Esc gives them back to the main window.
    ToolWindow->activateWindow();
    DockedPanel = number;
    connect(ToolWindow, &FloatingWindow::Closing, this, &TForm1::CloseEmptyForm,
            Qt::UniqueConnection);
    PanelWindowOpen = true;
}

void TForm1::CreateToolWindow(const QString& caption, QSize clientSize, QPoint place) {
    ToolWindow = MakeToolWindow(*this, caption, clientSize, false);
    ToolWindow->move(place);
    ToolWindow->show();
}

void TForm1::CloseEmptyForm() {
    PanelWindowOpen = false;
    if (ToolWindow) {
        PanelPlaces[static_cast<size_t>(DockedPanel)] = ToolWindow->pos();
    }
    // The window is freed once closed: take the panel home first, so it is not freed with it.
    DockPanelHome(DockedPanel);
}

void TForm1::DockPanelHome(int panel) {
    // QuickPanel, ShapePanel and ZerpPanel rest on the hidden page, the others on the options
    // page.
    QWidget* home = (panel == 2 || panel == 3) ? TabOptions : TabHidden;
    Panels()[panel]->setParent(home);
}

std::array<QWidget*, 5> TForm1::Panels() const {
    return {QuickPanel, ShapePanel, ManualPanel, GenPanel, ZerpPanel};
}

} // namespace brastelin
