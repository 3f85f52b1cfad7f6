// The Tools menu's own commands: the skin, the About window and the help document.
#include "ui/about_window.h"
#include "ui/floating_window.h"
#include "ui/help_document.h"
#include "ui/main_window.h"
#include "ui/product.h"
#include "ui/skin_dialog.h"
#include "ui/skins.h"

#include <QMenuBar>

namespace brastelin {

namespace {

constexpr const char* CreditLine = "\u00a9 2026 ORV, Delft";

} // namespace

void TForm1::SelectSkin() {
    SelectSkinDlg dialog(this);
    if (dialog.exec() == QDialog::Accepted) {
        UseSkin(dialog.SelectedSkin());
    }
}

// The client area keeps its size: another skin's menu bar may be taller or shorter.
void TForm1::UseSkin(int32_t index) {
    const int menuHeight = menuBar()->sizeHint().height();
    SkinIndex = index;
    ApplySkin(index);
    resize(width(), height() + menuBar()->sizeHint().height() - menuHeight);
}

// About keeps a reference of its own: taking the panel window's, it would leave the side
// buttons addressing the About window.
void TForm1::ShowAbout() {
    const QString version = QString::fromLatin1(ProductVersion);
    // Shown once its contents are in, so they show with it.
    AboutWindow = MakeToolWindow(*this, tr("About Brastelin"), QSize(AboutWidth, AboutHeight),
                                 false);
    ShowAboutContents(*AboutWindow, AboutPicture(), QStringLiteral("Brastelin ") + version,
                      QString::fromUtf8(CreditLine), QPoint(212, 24), QPoint(244, 42));
}

void TForm1::ShowHelp() {
    ShowHelpDocument(*this, HelpDocumentFile());
}

} // namespace brastelin
