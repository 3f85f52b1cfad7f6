/*
 * Checks the main window as it first opens from a settings file with no keys: the start-up values
 * of its controls and of `ThePainting()`, its title, size, tabs and menu items, and that Exit
 * closes it. Each test gets a freshly opened `form` from `WindowTest`, so every test sees the
 * fallbacks.
 */
#include "tests/ui/window/window_fixture.h"
#include "ui/support/application.h"
#include "ui/widgets/image_view.h"
#include "ui/widgets/swatch.h"

#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <QTabWidget>

using brastelin::ImageView;
using brastelin::Swatch;

// With no keys in the settings file every control takes its fallback, and the manual size, not
// the baseplate size, is in force after start-up.
TEST_F(WindowTest, StartsFromTheFallbacksWithTheManualSizeInForce) {
    EXPECT_EQ(Text("Label8"), "Size: 1200 x 800 pixels");
    EXPECT_EQ(Text("Label11"), "Corrected for pen width: 1200 x 800");
    EXPECT_EQ(Find<QSpinBox>("HorSpin")->value(), 1200);
    EXPECT_EQ(Find<QSpinBox>("VerSpin")->value(), 800);
    EXPECT_EQ(Find<QComboBox>("PlateBox")->currentIndex(), 0);
    // `GridStep` is the painting's own value, and it must match the label's 40 rather than the
    // bar's raw position of 20.
    EXPECT_EQ(form->ThePainting().GridStep, 40);

    const struct {
        const char* bar;
        int value;
        const char* label;
        // The labels show derived values, not raw positions, with a decimal comma. For example,
        // `RatioBar` at 30 reads "Division: 3,0", and `MinBar` at 10 reads "Area: 2,0%".
        const char* text;
    } bars[] = {
        {"GridSize", 20, "Label1", "Grid size: 40"}, {"MinBar", 10, "Label2", "Area: 2,0%"},
        {"WidthBar", 4, "Label3", "Pen width: 4"},   {"MaxCellBar", 40, "Label10", "Ratio: 4,0"},
        {"IterBar", 5, "Label5", "Depth: 5"},        {"RatioBar", 30, "Label7", "Division: 3,0"},
    };
    for (const auto& bar : bars) {
        EXPECT_EQ(Find<QScrollBar>(bar.bar)->value(), bar.value) << bar.bar;
        EXPECT_EQ(Text(bar.label), bar.text);
    }
    EXPECT_EQ(Text("Label6"), "100%");

    const struct {
        const char* box;
        bool checked;
    } options[] = {
        {"CBAutoStart", false}, {"CBAuto", true},   {"CBMerge", false},
        {"CBSaveExit", false},  {"CBRandom", true}, {"CBDefaults", true},
        {"CBEdge", true},       {"CBGrid", false},  {"CBKeepLayout", false},
    };
    for (const auto& option : options) {
        EXPECT_EQ(Find<QCheckBox>(option.box)->isChecked(), option.checked) << option.box;
    }

    for (int n = 1; n <= 6; ++n) {
        const QByteArray name = "Shape" + QByteArray::number(n);
        EXPECT_EQ(Find<Swatch>(name.constData())->Colour(), QColor(255, 0, 255)) << n;
        // Palette entries 1 to 6 are checked; index 0 is not. The swatch's `QColor(255, 0, 255)`
        // is stored as 0xFFFF00FF: an alpha byte of FF, then red, green and blue.
        EXPECT_EQ(form->ThePainting().Palette[n], 0xFFFF00FFu) << n;
    }

    // " Automatic at start" is off, so nothing was painted, although every handler ran.
    EXPECT_TRUE(Find<ImageView>("ResultView")->Image().isNull());
}

TEST_F(WindowTest, ShowsTheWindowAsDesigned) {
    // The title's leading space is part of the expected text, and `Application::Title()` must
    // return exactly the same string.
    EXPECT_EQ(form->windowTitle(), " Brastelin v4.7.0.34");
    EXPECT_EQ(brastelin::Application::Title(), form->windowTitle());
    // A display name would be appended to the caption of every other window, such as the panel
    // window and the file dialogs.
    EXPECT_EQ(QApplication::applicationDisplayName(), QApplication::applicationName());
    // Pins the designed layout at 100 %, so any change to a panel's size shows up here.
    EXPECT_EQ(form->centralWidget()->size(), QSize(797, 504));

    auto* pages = Find<QTabWidget>("PageControl1");
    // The tab widget holds four pages, but only the first two are visible to the user.
    ASSERT_EQ(pages->count(), 4);
    EXPECT_EQ(pages->tabText(0), "  Result  ");
    EXPECT_EQ(pages->tabText(1), "  Post-process  ");
    EXPECT_FALSE(pages->isTabVisible(2));
    EXPECT_FALSE(pages->isTabVisible(3));
    EXPECT_EQ(pages->currentIndex(), 0);

    const struct {
        const char* item;
        const char* text;
        bool enabled;
    } menu[] = {
        {"Save1", "&Save…", true},
        {"Exit1", "E&xit", true},
        {"Save2", "&Save…", true},
        {"Read2", "&Read…", true},
        {"Default1", "&Default", true},
        {"Skin1", "&Skin…", true},
        {"About1", "&About", true},
        {"Help1", "&Help", true},
        {"Checkforupdate1", "&Check for update", true},
        {"ZerpCtrlBtn", "&Zerp Brastelin", true},
    };
    for (const auto& item : menu) {
        auto* action = form->findChild<QAction*>(item.item);
        ASSERT_NE(action, nullptr) << item.item;
        // Texts are compared whole, including the '&' mnemonic marks and the '…' character.
        EXPECT_EQ(action->text(), item.text);
        EXPECT_EQ(action->isEnabled(), item.enabled) << item.item;
    }
}

TEST_F(WindowTest, ExitClosesTheWindowAndItsPanelWindow) {
    QTest::mouseClick(Find<QWidget>("GenCtrlBtn"), Qt::LeftButton);
    // The panel lives in its own top-level window, so its visibility is read from `window()`
    // rather than from the panel itself.
    QWidget* panelWindow = Find<QWidget>("GenPanel")->window();
    ASSERT_TRUE(panelWindow->isVisible());

    form->findChild<QAction*>("Exit1")->trigger();
    EXPECT_FALSE(form->isVisible());
    // The panel window is looked up again after Exit, which shows that closing the main window
    // also hid it.
    EXPECT_FALSE(Find<QWidget>("GenPanel")->window()->isVisible());
}
