// The window in another language: its texts come from the catalogue installed before it is
// made, and the language chosen under General options waits for the next start.
#include "tests/ui/window/window_fixture.h"
#include "ui/support/translations.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <string>
#include <vector>

namespace {

QStringList MenuTitles(const QMainWindow& window) {
    QStringList titles;
    for (const QAction* menu : window.menuBar()->actions()) {
        titles << QString(menu->text()).remove('&');
    }
    return titles;
}

// The one-line texts of the visible labels, buttons and group boxes under `root` that their
// controls are too narrow to show whole.
std::vector<std::string> CutOffTexts(const QWidget& root) {
    std::vector<std::string> cut;
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisible()) {
            continue;
        }
        QString text;
        int needed = widget->sizeHint().width();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (label->wordWrap()) {
                continue;
            }
            text = label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            text = button->text();
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            text = group->title();
            needed = group->minimumSizeHint().width();
        }
        if (!text.isEmpty() && widget->width() < needed) {
            cut.push_back(widget->objectName().toStdString() + " \"" + text.toStdString() +
                          "\": " + std::to_string(widget->width()) + " of " +
                          std::to_string(needed) + " pixels");
        }
    }
    return cut;
}

} // namespace

// Every language at 100 %: the window opens wide enough for its texts, and no text of the
// window, its pages or its panels is cut off.
class EveryLanguage : public WindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ASSERT_EQ(brastelin::InstallTranslations(QString::fromLatin1(GetParam())), GetParam());
        WindowTest::SetUp();
    }
    void TearDown() override {
        form.reset();
        brastelin::InstallTranslations(QStringLiteral("en"));
    }
};

TEST_P(EveryLanguage, ShowsEveryTextWhole) {
    const auto* client = Find<QScrollArea>("ClientScroller");
    EXPECT_EQ(client->horizontalScrollBar()->maximum(), 0) << "the window is too narrow";
    EXPECT_EQ(client->verticalScrollBar()->maximum(), 0) << "the window is too low";
    auto* pages = Find<QTabWidget>("PageControl1");
    for (const int page : {0, 1}) {
        pages->setCurrentIndex(page);
        QCoreApplication::processEvents();
        EXPECT_EQ(CutOffTexts(*form), std::vector<std::string>()) << "page " << page;
    }
    for (const char* panel : {"SizeCtrlBtn", "ShapeCtrlBtn", "ManualCtrlBtn", "GenCtrlBtn"}) {
        QTest::mouseClick(Find<QWidget>(panel), Qt::LeftButton);
        QCoreApplication::processEvents();
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window != form.get() && window->isVisible()) {
                EXPECT_EQ(CutOffTexts(*window), std::vector<std::string>()) << panel;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguage, ::testing::Values("en", "de", "fr", "es", "ja"),
                         [](const auto& info) { return std::string(info.param); });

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
