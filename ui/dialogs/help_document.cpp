#include "ui/dialogs/help_document.h"

#include "ui/support/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

namespace brastelin {

namespace {

constexpr QSize HelpWindowSize(760, 620);

// The program's own help window over the owner: the document, its links within it followed in
// place and links to other places handed to the system. Answers the window's browser.
QTextBrowser* MakeHelpWindow(QWidget& owner) {
    auto* window = new QWidget(&owner, Qt::Window);
    window->setObjectName(QStringLiteral("HelpWindow"));
    window->setWindowTitle(QCoreApplication::translate("HelpWindow", "Brastelin Help"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* browser = new QTextBrowser;
    browser->setObjectName(QStringLiteral("HelpBrowser"));
    browser->setAccessibleName(QCoreApplication::translate("HelpWindow", "Brastelin Help"));
    browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    // The document is written in English alone; whoever reads the program in another language
    // is told so before it.
    if (SpokenLanguage() != QStringLiteral("en")) {
        auto* note = new QLabel(
            QCoreApplication::translate("HelpWindow", "This help is available in English only."));
        note->setObjectName(QStringLiteral("HelpLanguageNote"));
        note->setWordWrap(true);
        note->setContentsMargins(8, 6, 8, 6);
        layout->addWidget(note);
    }
    layout->addWidget(browser);
    window->resize(HelpWindowSize);
    // Centred on the owner, but with its caption on the screen.
    QRect frame(QPoint(), HelpWindowSize);
    frame.moveCenter(owner.geometry().center());
    const QRect screen = owner.screen()->availableGeometry();
    window->move(std::max(frame.left(), screen.left()), std::max(frame.top(), screen.top()));
    return browser;
}

} // namespace

QString HelpDocumentFile() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/brastelin/") +
                           QString::fromLatin1(HelpDocumentName));
}

void ShowHelpDocument(QWidget& owner, const QString& file) {
    if (!QFileInfo(file).isFile()) {
        throw std::runtime_error(
            QCoreApplication::translate("HelpWindow", "The help document \"%1\" was not found. "
                                                      "Reinstalling the program restores it.")
                .arg(QDir::toNativeSeparators(file))
                .toStdString());
    }
    auto* browser = owner.findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
    if (browser == nullptr) {
        browser = MakeHelpWindow(owner);
    }
    browser->setSource(QUrl::fromLocalFile(file));
    QWidget* window = browser->window();
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace brastelin
