// The window in another language: its texts come from the catalogue installed before it is
// made, and the language chosen under General options waits for the next start.
#include "tests/ui/window/window_fixture.h"
#include "ui/support/translations.h"

#include <QAction>
#include <QMenuBar>
#include <QStatusBar>

namespace {

QStringList MenuTitles(const QMainWindow& window) {
    QStringList titles;
    for (const QAction* menu : window.menuBar()->actions()) {
        titles << QString(menu->text()).remove('&');
    }
    return titles;
}

} // namespace

class GermanWindow : public WindowTest {
protected:
    void SetUp() override {
        ASSERT_EQ(brastelin::InstallTranslations(QStringLiteral("de")), "de");
        WindowTest::SetUp();
    }
    void TearDown() override {
        form.reset();
        brastelin::InstallTranslations(QStringLiteral("en"));
    }
};

TEST_F(GermanWindow, TheMenusHaveTheirGermanTitles) {
    EXPECT_EQ(MenuTitles(*form), QStringList({"Datei", "Projekt", "Extras"}));
    // Each keeps a key letter for Alt, and no two the same.
    QStringList keys;
    for (const QAction* menu : form->menuBar()->actions()) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(menu->text());
        EXPECT_FALSE(mnemonic.isEmpty()) << menu->text().toStdString();
        keys << mnemonic.toString();
    }
    keys.removeDuplicates();
    EXPECT_EQ(keys.size(), form->menuBar()->actions().size()) << keys.join(' ').toStdString();
}

// Chosen under General options, a language is kept in the settings file at once, but the
// window goes on in the language it started in.
TEST_F(WindowTest, TheLanguageChosenIsKeptForTheNextStart) {
    QTest::mouseClick(Find<QWidget>("GenCtrlBtn"), Qt::LeftButton);
    auto* languages = Find<QComboBox>("LanguageBox");
    EXPECT_EQ(languages->currentText(), "System language");
    Choose(languages, languages->findData(QStringLiteral("de")));
    EXPECT_EQ(languages->currentText(), "Deutsch");
    EXPECT_TRUE(ReadSettings().contains("Language=de\r\n")) << ReadSettings().toStdString();
    EXPECT_EQ(form->statusBar()->currentMessage(),
              "The new language takes effect at the next start.");
    EXPECT_EQ(MenuTitles(*form), QStringList({"File", "Project", "Tools"}));

    // The next window shows the choice; the language itself is installed by the program's start.
    form.reset();
    OpenWindow();
    QTest::mouseClick(Find<QWidget>("GenCtrlBtn"), Qt::LeftButton);
    EXPECT_EQ(Find<QComboBox>("LanguageBox")->currentText(), "Deutsch");
}
