// What the program tells the user: nothing to save, where a file went, why a painting is one
// colour, the share total, tips, and size labels that keep their line.
#include "engine/painting.h"
#include "tests/ui/message_box_answerer.h"
#include "tests/ui/window/window_fixture.h"
#include "ui/widgets/image_view.h"
#include "ui/widgets/swatch.h"

#include <QAbstractSlider>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>

using brastelin::ImageView;

namespace {

QString StatusText(const QMainWindow& window) {
    return window.statusBar()->currentMessage();
}

// The areas that cover pixels; a division can leave some of no width.
int ShownAreas(const brastelin::Painting& painting) {
    int shown = 0;
    for (int32_t n = 1; n <= painting.AreaCount; ++n) {
        const brastelin::Rect& area = painting.Areas[static_cast<size_t>(n)];
        shown += area.Width() > 0 && area.Height() > 0 ? 1 : 0;
    }
    return shown;
}

} // namespace

TEST_F(WindowTest, SavingBeforeAnyPaintingSaysThereIsNothingToSave) {
    QTemporaryDir folder;
    for (const char* item : {"Save1", "Save2"}) {
        SCOPED_TRACE(item);
        fileAnswer = folder.filePath("early");
        asked.reset();
        MessageBoxAnswerer answerer;
        ClickMenu(item);
        EXPECT_EQ(answerer.texts,
                  QStringList{"There is nothing to save yet: create a painting first."});
        EXPECT_FALSE(asked.has_value()); // no file dialog
    }
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(WindowTest, TheStatusBarSaysWhereAFileWent) {
    Type(Find<QSpinBox>("HorSpin"), 160);
    Type(Find<QSpinBox>("VerSpin"), 160);
    QTest::mouseClick(Find<QPushButton>("StartBtn"), Qt::LeftButton);
    QTemporaryDir folder;
    const struct {
        const char* item;
        const char* chosen;
        QString said;
    } cases[] = {
        {"Save1", "study", "Picture saved as %1.bmp"},
        {"Save2", "study", "Project saved as %1.xml"},
        {"Read2", "study.xml", "Project read from %1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const QString chosen = QDir::toNativeSeparators(folder.filePath(c.chosen));
        fileAnswer = chosen;
        ClickMenu(c.item);
        EXPECT_EQ(StatusText(*form), c.said.arg(chosen));
    }
}

// The size panels set the size of the next painting; the one shown keeps its own until
// "Create painting", which the status bar says.
TEST_F(WindowTest, TheStatusBarTellsTheSizeOfTheNextPainting) {
    Type(Find<QSpinBox>("HorSpin"), 320);
    EXPECT_EQ(StatusText(*form), "") << "nothing shown yet";
    Type(Find<QSpinBox>("VerSpin"), 240);
    QTest::mouseClick(Find<QPushButton>("StartBtn"), Qt::LeftButton);

    Type(Find<QSpinBox>("HorSpin"), 480);
    EXPECT_EQ(StatusText(*form), "The painting shown is still 320 x 240 pixels; Create painting "
                                 "makes the new size, 480 x 240.");
    EXPECT_EQ(Text("Label8"), "Size: 480 x 240 pixels");
    Choose(Find<QComboBox>("PlateBox"), 1); // 32 x 32 studs, one plate
    EXPECT_EQ(StatusText(*form), "The painting shown is still 320 x 240 pixels; Create painting "
                                 "makes the new size, 32 x 32.");
    Type(Find<QSpinBox>("HorSpin"), 320);
    Type(Find<QSpinBox>("VerSpin"), 240);
    EXPECT_EQ(StatusText(*form), "") << "the size shown again";
}

// With the baseplate sizes and the fresh-install grid and pen, the painting was one solid
// square, unexplained.
TEST_F(WindowTest, ASolidPaintingSaysWhichParameterToLower) {
    Choose(Find<QComboBox>("PlateBox"), 1); // 32 x 32 studs
    QTest::mouseClick(Find<QPushButton>("StartBtn"), Qt::LeftButton);
    EXPECT_EQ(ShownAreas(form->ThePainting()), 1);
    EXPECT_EQ(StatusText(*form), "One rectangle: a 32 x 32 painting has no room for a line on "
                                 "Grid size 40 with Pen width 4. Lower Grid size to 8 or less.");

    // Following the advice divides the painting, and the message goes.
    Find<QScrollBar>("GridSize")->setValue(4); // automatic refresh paints anew
    EXPECT_GE(ShownAreas(form->ThePainting()), 4);
    EXPECT_EQ(StatusText(*form), "");
}

TEST_F(WindowTest, AShareTotalOtherThanAHundredIsShownInAWarningColour) {
    auto* total = Find<QLabel>("Label6");
    const QColor normal = total->palette().color(QPalette::WindowText);
    Type(Find<QSpinBox>("RedSpin"), 25);
    EXPECT_EQ(total->text(), "115%");
    total->ensurePolished();
    EXPECT_EQ(total->palette().color(QPalette::WindowText), QColor(0xC0, 0, 0));
    Type(Find<QSpinBox>("RedSpin"), 10);
    EXPECT_EQ(total->text(), "100%");
    EXPECT_EQ(total->palette().color(QPalette::WindowText), normal);
}

TEST_F(WindowTest, EveryControlHasATip) {
    // The panels float in their own window, but belong to the main window all the time.
    int controls = 0;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        const bool control =
            qobject_cast<QAbstractButton*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
            qobject_cast<QAbstractSlider*>(widget) || qobject_cast<QComboBox*>(widget) ||
            qobject_cast<brastelin::Swatch*>(widget) || qobject_cast<ImageView*>(widget);
        // Scroll bars of the views and the tab bar's arrows are Qt's own parts.
        const bool own = !widget->objectName().isEmpty() &&
                         !widget->objectName().startsWith("qt_") &&
                         qobject_cast<QTabBar*>(widget->parentWidget()) == nullptr;
        if (control && own) {
            ++controls;
            EXPECT_FALSE(widget->toolTip().isEmpty()) << widget->objectName().toStdString();
        }
    }
    EXPECT_GT(controls, 0);
}

TEST_F(WindowTest, TheSizeLabelsKeepToOneLine) {
    auto* label8 = Find<QLabel>("Label8");
    auto* label11 = Find<QLabel>("Label11");
    auto* firstButton = Find<QWidget>("SizeCtrlBtn");
    QTest::mouseClick(Find<QWidget>("ManualCtrlBtn"), Qt::LeftButton); // lays out Label11
    const QPoint place = firstButton->pos();
    for (const int size : {48, 4800}) {
        SCOPED_TRACE(size);
        Type(Find<QSpinBox>("HorSpin"), size);
        Type(Find<QSpinBox>("VerSpin"), size);
        EXPECT_FALSE(label8->wordWrap());
        EXPECT_FALSE(label11->wordWrap());
        EXPECT_LE(label8->sizeHint().width(), label8->width()) << label8->text().toStdString();
        EXPECT_LE(label11->sizeHint().width(), label11->contentsRect().width())
            << label11->text().toStdString();
        QCoreApplication::processEvents();
        EXPECT_EQ(firstButton->pos(), place);
    }
}
