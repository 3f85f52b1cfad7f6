#include "engine/painting.h"
#include "tests/ui/message_box_answerer.h"
#include "tests/ui/window/window_fixture.h"
#include "ui/support/shell_folders.h"
#include "ui/widgets/image_view.h"
#include "ui/widgets/swatch.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <functional>
#include <set>

using brastelin::ImageView;
using brastelin::Swatch;
using brastelin::TForm1;

namespace {

// A control's value as a property, so one table serves scroll bars, spin edits, boxes and
// buttons alike.
struct ControlValue {
    const char* control;
    const char* property;
    int value;
};

// Unlike every fallback. Automatic refresh goes off first, so the changes paint nothing.
constexpr ControlValue ChangedControls[] = {
    {"CBAuto", "checked", 0},       {"CBAutoStart", "checked", 1}, {"CBMerge", "checked", 1},
    {"CBSaveExit", "checked", 1},   {"CBRandom", "checked", 0},    {"CBEdge", "checked", 0},
    {"CBDefaults", "checked", 0},   {"RBType2", "checked", 1},     {"PlateBox", "currentIndex", 6},
    {"HorSize", "value", 2},        {"VerSize", "value", 3},       {"GridSize", "value", 7},
    {"MinBar", "value", 33},        {"WidthBar", "value", 9},      {"IterBar", "value", 2},
    {"RatioBar", "value", 37},      {"MaxCellBar", "value", 61},   {"RedSpin", "value", 20},
    {"BlueSpin", "value", 5},       {"YellowSpin", "value", 15},   {"WhiteSpin", "value", 49},
    {"BlackSpin", "value", 11},     {"HorSpin", "value", 640},     {"VerSpin", "value", 480},
    {"CBKeepLayout", "checked", 1},
};

const struct {
    const char* name;
    std::function<void(TForm1&)> leave;
} WaysOut[] = {
    {"close button", [](TForm1& window) { window.close(); }},
    {"File > Exit", [](TForm1& window) { window.findChild<QAction*>("Exit1")->trigger(); }},
};

} // namespace

TEST_F(WindowTest, SettingsSavedAtExitAreThoseOfTheNextStart) {
    for (const ControlValue& change : ChangedControls) {
        Find<QObject>(change.control)->setProperty(change.property, change.value);
    }
    Find<Swatch>("Shape3")->SetColour(QColor(0, 255, 0));
    form->close();

    form.reset();
    OpenWindow();
    for (const ControlValue& change : ChangedControls) {
        EXPECT_EQ(Find<QObject>(change.control)->property(change.property).toInt(), change.value)
            << change.control;
    }
    // The stored manual size is in force, not the baseplate size, and the type-2 label shows.
    EXPECT_EQ(Text("Label8"), "Size: 640 x 480 pixels");
    EXPECT_EQ(Text("Label10"), "Surface: 61%");
    EXPECT_EQ(Find<Swatch>("Shape3")->Colour(), QColor(0, 255, 0));
    EXPECT_EQ(form->ThePainting().Palette[3], 0xFF00FF00u);
    // " Automatic at start" came back on, so the new window painted at once, in type 2.
    EXPECT_EQ(form->ThePainting().PaintType, 2);
    EXPECT_GT(form->ThePainting().AreaCount, 0);
}

TEST_F(WindowTest, BothWaysOutSaveTheSettingsExactlyOnce) {
    int grid = 3;
    for (const auto& way : WaysOut) {
        SCOPED_TRACE(way.name);
        Find<QCheckBox>("CBAuto")->setChecked(false);
        Find<QCheckBox>("CBSaveExit")->setChecked(true);
        Find<QScrollBar>("GridSize")->setValue(grid);
        way.leave(*form);
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(ReadSettings().contains("\r\nGrid size=" + QByteArray::number(grid) + "\r\n"));

        // Freeing the closed window writes nothing more.
        QFile::remove(SettingsFile());
        form.reset();
        QCoreApplication::processEvents();
        EXPECT_FALSE(QFile::exists(SettingsFile()));

        WriteSettings("");
        OpenWindow();
        ++grid;
    }
}

// Each way out reports the failure once, which also shows that it saves only once.
TEST_F(WindowTest, AFailedSaveAtExitIsReportedAndTheWindowStillCloses) {
    // A file where the settings folder belongs: no folder can be made there, not even by root.
    const QString folder = QFileInfo(SettingsFile()).path();
    for (const auto& way : WaysOut) {
        SCOPED_TRACE(way.name);
        Find<QCheckBox>("CBSaveExit")->setChecked(true);
        QTest::mouseClick(Find<QWidget>("GenCtrlBtn"), Qt::LeftButton);
        ASSERT_TRUE(Find<QWidget>("GenPanel")->window()->isVisible());
        ASSERT_TRUE(QDir(folder).removeRecursively());
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        MessageBoxAnswerer answerer;
        way.leave(*form);
        EXPECT_FALSE(form->isVisible());
        EXPECT_FALSE(Find<QWidget>("GenPanel")->window()->isVisible());
        ASSERT_EQ(answerer.texts.size(), 1);
        EXPECT_TRUE(answerer.texts[0].contains(folder)) << answerer.texts[0].toStdString();

        blocker.remove();
        WriteSettings("");
        OpenWindow();
    }
}

TEST_F(WindowTest, AFreshInstallWritesItsSettingsAndPaintsInTheTrueColours) {
    form.reset();
    ASSERT_TRUE(QDir(brastelin::UserSettingsFolder()).removeRecursively());
    OpenWindow();

    const QByteArray text = ReadSettings();
    EXPECT_TRUE(text.startsWith("[Settings]\r\nSkin=0\r\n")) << text.left(40).toStdString();
    EXPECT_EQ(text.count("Colour 1=FF0000\r\nColour 2=0000FF\r\nColour 3=FFFF00\r\n"
                         "Colour 4=FFFFFF\r\nColour 5=000000\r\nColour 6=000000\r\n"),
              2);
    EXPECT_TRUE(text.contains("\r\n[Defaults]\r\n"));

    // The window's own values say " Automatic at start", so the first painting is already made.
    const brastelin::Painting& painting = form->ThePainting();
    ASSERT_GT(painting.AreaCount, 0);
    EXPECT_EQ(painting.Palette, brastelin::DefaultPalette);
    const std::set<uint32_t> trueColours{0xFF0000, 0x0000FF, 0xFFFF00, 0xFFFFFF, 0x000000};
    std::set<uint32_t> shown;
    for (int32_t y = 0; y < painting.PaintBitmap.Height(); ++y) {
        for (int32_t x = 0; x < painting.PaintBitmap.Width(); ++x) {
            shown.insert(painting.PaintBitmap.Pixel(x, y) & 0xFFFFFF);
        }
    }
    EXPECT_TRUE(std::includes(trueColours.begin(), trueColours.end(), shown.begin(), shown.end()));
}

// After a fresh install the next start brings back what the user left; ticked, " Start with
// default settings" brings back the defaults instead.
TEST_F(WindowTest, AFreshInstallBringsBackTheLastSettingsAtTheNextStart) {
    form.reset();
    ASSERT_TRUE(QDir(brastelin::UserSettingsFolder()).removeRecursively());
    OpenWindow();
    EXPECT_FALSE(Find<QCheckBox>("CBDefaults")->isChecked());
    const int initialPen = Find<QScrollBar>("WidthBar")->value();
    Find<QScrollBar>("WidthBar")->setValue(initialPen + 5);
    Find<QRadioButton>("RBType2")->click();
    ASSERT_TRUE(form->close()); // " Save settings at exit" is on

    OpenWindow();
    EXPECT_EQ(Find<QScrollBar>("WidthBar")->value(), initialPen + 5);
    EXPECT_TRUE(Find<QRadioButton>("RBType2")->isChecked());
    Find<QCheckBox>("CBDefaults")->setChecked(true);
    ASSERT_TRUE(form->close());

    OpenWindow();
    EXPECT_EQ(Find<QScrollBar>("WidthBar")->value(), initialPen);
    EXPECT_TRUE(Find<QRadioButton>("RBType1")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>("CBDefaults")->isChecked());
}

TEST_F(WindowTest, ABadColourStopsNothingAndIsReportedOnceTheWindowIsUp) {
    form.reset();
    WriteSettings("[Settings]\r\nGrid size=10\r\nStart defaults=0\r\n"
                  "Colour 1=00FF00\r\nColour 2=0F\r\nColour 3=0000FF\r\n");
    MessageBoxAnswerer answerer;
    OpenWindow();
    QTest::qWait(50);

    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(answerer.texts.size(), 1);
    EXPECT_TRUE(answerer.texts[0].contains(SettingsFile())) << answerer.texts[0].toStdString();
    EXPECT_TRUE(answerer.texts[0].contains("Colour 2")) << answerer.texts[0].toStdString();

    // What came before the bad colour is loaded; the colours from it on keep their fallbacks.
    EXPECT_EQ(Find<QScrollBar>("GridSize")->value(), 10);
    EXPECT_EQ(Text("Label1"), "Grid size: 20");
    EXPECT_EQ(form->ThePainting().GridStep, 20);
    EXPECT_EQ(Find<Swatch>("Shape1")->Colour(), QColor(0, 255, 0));
    EXPECT_EQ(Find<Swatch>("Shape2")->Colour(), QColor(255, 0, 255));
    EXPECT_EQ(Find<Swatch>("Shape3")->Colour(), QColor(255, 0, 255));
    EXPECT_EQ(form->ThePainting().Palette[1], 0xFF00FF00u);
}

// A misspelt key keeps its fallback, a magenta swatch here, and the status bar says so for as
// long as that value is in use: after the first painting too.
TEST_F(WindowTest, KeysThatTookTheirFallbacksAreNamedInTheStatusBar) {
    form.reset();
    ASSERT_TRUE(QDir(brastelin::UserSettingsFolder()).removeRecursively());
    OpenWindow(); // a fresh install writes a complete file
    EXPECT_EQ(form->findChild<QLabel*>("SettingsNotice"), nullptr);
    form.reset();
    QByteArray text = ReadSettings();
    text.replace(text.indexOf("Colour 3="), 9, "Colur 3=");
    WriteSettings(text);
    OpenWindow();
    QTest::qWait(50);

    ASSERT_GT(form->ThePainting().AreaCount, 0);
    auto* notice = Find<QLabel>("SettingsNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->text().contains(SettingsFile())) << notice->text().toStdString();
    EXPECT_TRUE(notice->text().contains("[Settings] gives no usable value for Colour 3;"))
        << notice->text().toStdString();
    EXPECT_EQ(Find<Swatch>("Shape3")->Colour(), QColor(255, 0, 255));

    // A stray bracket ends [Settings]: " Start with default settings" takes its fallback, on, and
    // the sound [Defaults] that follows does not hide what [Settings] lost.
    form.reset();
    text.replace(text.indexOf("Colur 3="), 8, "Colour 3=");
    text.replace(text.indexOf("Pen width="), 10, "[Pen width=");
    WriteSettings(text);
    OpenWindow();
    notice = Find<QLabel>("SettingsNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->text().contains("[Settings] gives no usable value for Pen width,"))
        << notice->text().toStdString();
    EXPECT_TRUE(notice->text().contains("Start defaults")) << notice->text().toStdString();
}

TEST_F(WindowTest, DefaultsReplaceTheParametersAndPaint) {
    form.reset();
    WriteSettings("[Settings]\r\nStart defaults=0\r\n"
                  "[Defaults]\r\nGrid size=5\r\nWidth=320\r\nHeight=240\r\nColour 1=00FF00\r\n");
    OpenWindow();
    ASSERT_TRUE(Find<ImageView>("ResultView")->Image().isNull());
    Find<QCheckBox>("CBGrid")->setChecked(true);

    ClickMenu("Default1");
    EXPECT_EQ(Find<QScrollBar>("GridSize")->value(), 5);
    EXPECT_EQ(Text("Label8"), "Size: 320 x 240 pixels");
    EXPECT_EQ(Find<Swatch>("Shape1")->Colour(), QColor(0, 255, 0));
    EXPECT_EQ(Find<ImageView>("ResultView")->Image().size(), QSize(320, 240));
    // The file does not hold " Cut to grid": the box keeps its tick.
    EXPECT_TRUE(Find<QCheckBox>("CBGrid")->isChecked());
}

// The load stops at the bad colour, but the window is left as it was before: a later save
// writes only [Settings] and automatic refresh works again.
TEST_F(WindowTest, AFailedDefaultsLoadRestoresTheSectionAndTheRefresh) {
    form.reset();
    const QByteArray defaults = "[Defaults]\r\nGrid size=5\r\nWidth=320\r\nHeight=240\r\n"
                                "Colour 1=zz\r\n";
    WriteSettings("[Settings]\r\nStart defaults=0\r\n" + defaults);
    OpenWindow();

    MessageBoxAnswerer answerer;
    ClickMenu("Default1");
    ASSERT_EQ(answerer.texts.size(), 1);
    EXPECT_TRUE(answerer.texts[0].contains(SettingsFile())) << answerer.texts[0].toStdString();
    EXPECT_TRUE(answerer.texts[0].contains("Colour 1")) << answerer.texts[0].toStdString();
    EXPECT_EQ(Find<QScrollBar>("GridSize")->value(), 5);
    EXPECT_TRUE(Find<ImageView>("ResultView")->Image().isNull());

    QTest::mouseClick(Find<QWidget>("ShapeCtrlBtn"), Qt::LeftButton);
    QTest::keyClick(Find<QScrollBar>("MinBar"), Qt::Key_Right);
    EXPECT_EQ(Find<ImageView>("ResultView")->Image().size(), QSize(320, 240));

    Find<QCheckBox>("CBSaveExit")->setChecked(true);
    form->close();
    const QByteArray text = ReadSettings();
    EXPECT_TRUE(text.contains("\r\n" + defaults + "[Window]\r\n")) << text.toStdString();
    EXPECT_EQ(text.count("Colour 1="), 2);
    EXPECT_TRUE(text.contains("\r\nColour 6=FF00FF\r\n[Defaults]\r\n"));
}

// Binary, say: the window starts in the true colours of a fresh install and says once, after it
// is up, what is wrong with which file, though both the settings and the defaults meet it.
TEST_F(WindowTest, ASettingsFileThatCannotBeUsedStartsFromTheInitialValuesAndIsReportedOnce) {
    form.reset();
    WriteSettings(QByteArray("\x7F"
                             "ELF\x02\x01\x00\x00\xFF\x10",
                             10));
    MessageBoxAnswerer answerer;
    OpenWindow();
    QTest::qWait(50);

    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(answerer.texts.size(), 1) << answerer.texts.join("\n").toStdString();
    EXPECT_TRUE(answerer.texts[0].contains(SettingsFile())) << answerer.texts[0].toStdString();
    EXPECT_TRUE(answerer.texts[0].contains("[Settings]")) << answerer.texts[0].toStdString();
    EXPECT_EQ(Find<Swatch>("Shape1")->Colour(), QColor(255, 0, 0));
    EXPECT_EQ(form->ThePainting().Palette, brastelin::DefaultPalette);
    EXPECT_EQ(Find<QScrollBar>("GridSize")->value(), 16);
}

// Unticked, the option reaches the file, and only it: the old file would tick it again.
TEST_F(WindowTest, UntickingSaveAtExitSticksAndSavesNothingElse) {
    form.reset();
    const QByteArray before = "[Settings]\r\nGrid size=7\r\nAutosave=1\r\nStart defaults=0\r\n";
    WriteSettings(before);
    OpenWindow();
    ASSERT_TRUE(Find<QCheckBox>("CBSaveExit")->isChecked());
    Find<QCheckBox>("CBSaveExit")->setChecked(false);
    Find<QScrollBar>("GridSize")->setValue(9);
    form->close();
    // The window's place follows in a section of its own, as it does whatever the option says.
    EXPECT_TRUE(ReadSettings().startsWith(QByteArray(before).replace("Autosave=1", "Autosave=0") +
                                          "[Window]\r\n"))
        << ReadSettings().toStdString();

    form.reset();
    OpenWindow();
    EXPECT_FALSE(Find<QCheckBox>("CBSaveExit")->isChecked());
    EXPECT_EQ(Find<QScrollBar>("GridSize")->value(), 7);
}
