// The Tools menu: the skin, the About window and the help document. Its items Variations, Check
// for update and Zerp Brastelin run the gallery (variations.cpp), the update check
// (update_check.cpp) and the panel window (side_panel.cpp).
#include "ui/dialogs/about_window.h"
#include "ui/dialogs/help_document.h"
#include "ui/dialogs/skin_dialog.h"
#include "ui/support/product.h"
#include "ui/support/skins.h"
#include "ui/widgets/floating_window.h"
#include "ui/window/main_window.h"
#include "ui/window/window_parts.h"

#include <QAction>
#include <QGroupBox>
#include <QMenuBar>
#include <algorithm>

namespace brastelin {

namespace {

constexpr const char* CreditLine = "\u00a9 2026 ORV, Delft";

// Room for a panel's group caption as a skin draws it, set in from the frame and padded, which
// the group's own size hint does not count.
constexpr int CaptionAllowance = 30;

int CaptionWidth(const QWidget& panel) {
    int width = 0;
    for (const QGroupBox* group : panel.findChildren<QGroupBox*>()) {
        width = std::max(width,
                         group->fontMetrics().horizontalAdvance(group->title()) + CaptionAllowance);
    }
    return width;
}

} // namespace

void TForm1::BuildToolsMenu() {
    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    Skin1 = AddMenuItem(tools, "Skin1", tr("&Skin…"), this, &TForm1::SelectSkin);
    About1 = AddMenuItem(tools, "About1", tr("&About"), this, &TForm1::ShowAbout);
    Help1 = AddMenuItem(tools, "Help1", tr("&Help"), this, &TForm1::ShowHelp);
    // F1, or whatever the desktop asks help for with.
    Help1->setShortcut(QKeySequence::HelpContents);
    Help1->setShortcutContext(Qt::ApplicationShortcut);
    Variations1 = AddMenuItem(tools, "Variations1", tr("&Variations…"), this,
                              &TForm1::ShowVariations, QKeySequence(Qt::CTRL | Qt::Key_G));
    Checkforupdate1 = AddMenuItem(tools, "Checkforupdate1", tr("&Check for update"), this,
                                  &TForm1::ShowWebUpdate);
    ZerpCtrlBtn = AddMenuItem(tools, "ZerpCtrlBtn", tr("&Zerp Brastelin"), this,
                              [this] { ChangeTab(ZerpCtrlBtn); });
}

void TForm1::SelectSkin() {
    SelectSkinDlg dialog(this);
    if (dialog.exec() == QDialog::Accepted) {
        UseSkin(dialog.SelectedSkin());
    }
}

// The client area keeps its size: another skin's menu bar may be taller or shorter. The panels
// grow where the skin's frames and captions need more room than they have.
void TForm1::UseSkin(int32_t index) {
    const int menuHeight = menuBar()->sizeHint().height();
    SkinIndex = index;
    ApplySkin(index);
    resize(width(), height() + menuBar()->sizeHint().height() - menuHeight);
    for (QWidget* panel : Panels()) {
        panel->setFixedSize(panel->size()
                                .expandedTo(panel->minimumSizeHint())
                                .expandedTo(QSize(CaptionWidth(*panel), 0)));
    }
    if (PanelWindowOpen && ToolWindow) {
        ToolWindow->SetClientSize(Panels()[static_cast<std::size_t>(DockedPanel)]->size());
    }
}

// About keeps a reference of its own: taking the panel window's, it would leave the side
// buttons addressing the About window.
void TForm1::ShowAbout() {
    const QString version = QString::fromLatin1(ProductVersion);
    // Shown once its contents are in, so they show with it.
    AboutWindow =
        MakeToolWindow(*this, tr("About Brastelin"), QSize(AboutWidth, AboutHeight), false);
    ShowAboutContents(*AboutWindow, AboutPicture(), QStringLiteral("Brastelin ") + version,
                      QString::fromUtf8(CreditLine), QPoint(212, 24), QPoint(244, 42));
}

void TForm1::ShowHelp() {
    ShowHelpDocument(*this, HelpDocumentFile());
}

} // namespace brastelin
