// The help tells the truth and the whole of it: every menu command with its key, every option of
// the renderer and every folder the program uses are in it, as the user meets them. A command or
// an option added later fails here until the help mentions it.
#include "tests/ui/window/window_fixture.h"
#include "ui/dialogs/help_document.h"
#include "ui/support/shell_folders.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextDocument>

namespace {

// The document as a reader sees it: its text without the markup.
QString HelpText() {
    QFile file(QStringLiteral(BRASTELIN_HELP_DOCUMENT));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << BRASTELIN_HELP_DOCUMENT;
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    return document.toPlainText().simplified();
}

// A menu text as the help writes it: without the marks of its Alt key and its "…".
QString Plain(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove('&').remove(QChar(0x2026));
    return text.replace('\x01', '&');
}

// A folder as the help writes it, in the user's home.
QString HomeFolder(const QString& folder) {
    QString shown = QDir::fromNativeSeparators(folder);
    shown.replace(QDir::homePath(), QStringLiteral("~"));
    return shown;
}

} // namespace

class HelpCoverage : public WindowTest {
protected:
    const QString help = HelpText();
};

// As "Project > Recent projects", and with its key, as "Ctrl+Shift+S".
TEST_F(HelpCoverage, NamesEveryMenuCommandAndItsKey) {
    int commands = 0;
    for (const QAction* menu : form->menuBar()->actions()) {
        ASSERT_NE(menu->menu(), nullptr);
        for (const QAction* item : menu->menu()->actions()) {
            // The recent projects' own items are the user's files, not commands.
            if (item->isSeparator() || item->objectName().isEmpty()) {
                continue;
            }
            const QString command = Plain(menu->text()) + " > " + Plain(item->text());
            EXPECT_TRUE(help.contains(command)) << command.toStdString();
            const QString key = item->shortcut().toString(QKeySequence::PortableText);
            EXPECT_TRUE(help.contains(key)) << command.toStdString() << ": " << key.toStdString();
            ++commands;
        }
    }
    EXPECT_GT(commands, 0);
}

TEST_F(HelpCoverage, NamesEveryOptionOfTheRenderer) {
    QProcess render;
    render.start(QStringLiteral(BRASTELIN_RENDER), {QStringLiteral("--help")});
    ASSERT_TRUE(render.waitForFinished());
    const QString usage = QString::fromUtf8(render.readAllStandardOutput());
    int options = 0;
    for (const auto& match :
         QRegularExpression(R"(^ +(?:-h, )?(--[a-z][a-z-]*))", QRegularExpression::MultilineOption)
             .globalMatch(usage)) {
        EXPECT_TRUE(help.contains(match.captured(1))) << match.captured(1).toStdString();
        ++options;
    }
    EXPECT_GT(options, 0) << usage.toStdString();
}

// Where the desktop puts them for a user without folders of their own choosing.
TEST_F(HelpCoverage, NamesEveryFolderTheProgramUses) {
    QStandardPaths::setTestModeEnabled(false);
    const QString folders[] = {
        brastelin::UserSettingsFolder(),
        brastelin::UserProjectsFolder(),
        brastelin::UserPicturesFolder(),
        brastelin::PersonalDocumentsFolder(),
    };
    QStandardPaths::setTestModeEnabled(true);
    for (const QString& folder : folders) {
        ASSERT_FALSE(folder.isEmpty());
        EXPECT_TRUE(help.contains(HomeFolder(folder))) << HomeFolder(folder).toStdString();
    }
    const QString helpFile = QDir::fromNativeSeparators(brastelin::HelpDocumentFile());
    EXPECT_TRUE(help.contains(helpFile.mid(helpFile.indexOf(QStringLiteral("/share/")))))
        << helpFile.toStdString();
}
