// The panel window: the side buttons float one parameter panel at a time in a small window.
#include "ui/widgets/floating_window.h"
#include "ui/window/main_window.h"

#include <QAction>
#include <QToolButton>
#include <algorithm>

namespace brastelin {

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
        ToolWindow->SetClientSize(panel->size());
    } else {
        CreateToolWindow(caption, panel->width(), panel->height(), true);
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

void TForm1::CreateToolWindow(const QString& caption, int clientWidth, int clientHeight,
                              bool show) {
    ToolWindow = MakeToolWindow(*this, caption, QSize(clientWidth, clientHeight), false);
    // Where the user last put the panel window; a first one starts centred on the main window.
    if (PanelWindowPlace) {
        ToolWindow->move(*PanelWindowPlace);
    }
    if (show) {
        ToolWindow->show();
    }
}

void TForm1::CloseEmptyForm() {
    PanelWindowOpen = false;
    if (ToolWindow) {
        PanelWindowPlace = ToolWindow->pos();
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
