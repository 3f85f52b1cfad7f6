/*
 * Tests the window's Project menu by driving it as a user would: saving and reading project files,
 * refusing and reporting bad files, choosing dialog folders and proposed names, keeping the
 * recent-projects list, and reading projects named on the command line or dropped on the window.
 * Each test writes settings with SettingsOf before opening the window. Those settings also hold a
 * second [Defaults] painting, so Project > Default gives a painting that differs from the saved
 * one. Most tests follow the same order: open, Paint, save, change the painting, then read. They
 * then compare the painting's bitmap and the Controls snapshot with what was recorded before the
 * change.
 */
#include "engine/painting.h"
#include "export/bitmap_image.h"
#include "tests/ui/message_box_answerer.h"
#include "tests/ui/window/window_fixture.h"
#include "ui/widgets/image_view.h"
#include "ui/widgets/swatch.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariantMap>
#include <functional>

using brastelin::ImageView;
using brastelin::Swatch;

namespace {

// Every control and label a project file restores, by the property that shows its value.
const std::pair<const char*, const char*> ProjectControls[] = {
    {"RBType1", "checked"}, {"RBType2", "checked"},  {"CBEdge", "checked"},
    {"GridSize", "value"},  {"MinBar", "value"},     {"WidthBar", "value"},
    {"IterBar", "value"},   {"MaxCellBar", "value"}, {"PlateBox", "currentIndex"},
    {"HorSize", "value"},   {"VerSize", "value"},    {"RedSpin", "value"},
    {"BlueSpin", "value"},  {"YellowSpin", "value"}, {"WhiteSpin", "value"},
    {"BlackSpin", "value"}, {"HorSpin", "value"},    {"VerSpin", "value"},
    {"Label1", "text"},     {"Label3", "text"},      {"Label6", "text"},
    {"Label8", "text"},     {"Label10", "text"},     {"Label11", "text"},
    {"SeedEdit", "text"},   {"SeedLabel", "text"},
};

// A second painting unlike both cases below in type, size, pen, edge, grid and colours, which
// Project > Default makes in between.
const QByteArray OtherDefaults = "[Defaults]\r\nType=1\r\nWidth=288\r\nHeight=208\r\n"
                                 "Pen width=11\r\nRemove edge=1\r\nGrid size=6\r\nBaseplate=5\r\n"
                                 "Reds=30\r\nWhites=40\r\nColour 4=EEEEEE\r\nColour 6=00FF00\r\n";

// The parameters go between the fixed [Settings] lines and the [Defaults] section, so each must
// end in "\r\n". Otherwise the last one runs into the "[Defaults]" header. For example,
// "Width=320\r\nHeight=240\r\n" gives a 320 x 240 start painting, while Default makes the 288 x
// 208 one.
QByteArray SettingsOf(const QByteArray& parameters) {
    return "[Settings]\r\nStart defaults=0\r\nAutomerge=1\r\n" + parameters + OtherDefaults;
}

} // namespace

class ProjectFileTest : public WindowTest {
protected:
    // Every file the tests write or read lives in this temporary folder, so a folder that could
    // not be made stops the test before any window opens.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // The settings have to be on disk before OpenWindow, since the window is opened only
    // afterwards.
    void OpenWindowWith(const QByteArray& parameters) {
        WriteSettings(SettingsOf(parameters));
        OpenWindow();
    }

    QString InFolder(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // Reads each listed control through its own property, then the six swatches Shape1 to Shape6.
    // Comparing two such maps with == fails if any single control, label or colour differs.
    QVariantMap Controls() const {
        QVariantMap values;
        for (const auto& [control, property] : ProjectControls) {
            values[control] = Find<QObject>(control)->property(property);
        }
        for (int n = 1; n <= 6; ++n) {
            const QByteArray name = "Shape" + QByteArray::number(n);
            values[name] = Find<Swatch>(name.constData())->Colour();
        }
        return values;
    }

    void Paint() { QTest::mouseClick(Find<QPushButton>("StartBtn"), Qt::LeftButton); }

    // Saves the painting on show as a project, and gives the file's bytes.
    QByteArray SaveProjectAs(const char* name) {
        // Setting fileAnswer before the click gives the dialog this path as its answer. If the
        // file cannot be opened, the EXPECT records the failure and readAll returns no bytes.
        fileAnswer = InFolder(name);
        ClickMenu("Save2");
        QFile file(InFolder(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return file.readAll();
    }

    // Closes the window, as the user does, and starts the program again.
    void Restart() {
        // Closing before destroying lets whatever the window does on close happen while the window
        // still exists, as it would when the user quits.
        form->close();
        form.reset();
        OpenWindow();
    }

    // QTemporaryDir removes the folder and everything in it when the fixture is destroyed, so
    // files from one test never reach another.
    QTemporaryDir folder;
};

TEST_F(ProjectFileTest, AProjectReadBackShowsExactlyTheSavedPainting) {
    const struct {
        const char* name;
        QByteArray parameters;
        QString size;
    } cases[] = {
        {"type 1, odd pen, no edge line",
         "Type=1\r\nWidth=320\r\nHeight=240\r\nPen width=5\r\nRemove edge=0\r\nGrid size=8\r\n"
         "Iterations=4\r\nBaseplate=3\r\nHor plates=2\r\nColour 1=C01020\r\n"
         "Colour 6=203040\r\n",
         "320 x 240"},
        {"type 2, even pen, edge line",
         "Type=2\r\nWidth=400\r\nHeight=320\r\nPen width=4\r\nRemove edge=1\r\nGrid size=10\r\n"
         "Cell size=30\r\nBlack=20\r\nColour 6=3040FF\r\n",
         "400 x 320"},
    };
    // Each case ends with form.reset(), so the next case opens a fresh window with its own
    // settings.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenWindowWith(c.parameters);
        Paint();
        const brastelin::Painting& painting = form->ThePainting();
        // A painting with no areas would make the later bitmap comparisons say little.
        ASSERT_GT(painting.AreaCount, 0);
        // A manual size for the next painting, which the project keeps beside the painting's.
        Type(Find<QSpinBox>("HorSpin"), 512);

        // A typed extension gives way to the project's own, in both directions.
        fileAnswer = InFolder("drawing.txt");
        ClickMenu("Save2");
        // The user typed drawing.txt, yet only drawing.xml is expected on disk.
        ASSERT_TRUE(QFile::exists(InFolder("drawing.xml")));
        EXPECT_FALSE(QFile::exists(InFolder("drawing.txt")));
        const brastelin::Bitmap32 saved = painting.PaintBitmap;
        // The snapshot is taken after HorSpin was set to 512, so the manual size is part of what
        // the read must restore.
        QVariantMap controls = Controls();
        // After reading, the size labels show the painting's own size.
        controls["Label8"] = "Size: " + c.size + " pixels";
        controls["Label11"] = "Corrected for pen width: " + c.size;

        // These two asserts make sure Default really changed both the bitmap and the controls.
        // Without them, the equalities after reading would prove nothing.
        ClickMenu("Default1");
        ASSERT_NE(painting.PaintBitmap, saved);
        ASSERT_NE(Controls(), controls);

        // fileAnswer still says drawing.txt, so this read also depends on the extension giving way
        // to .xml.
        ClickMenu("Read2");
        EXPECT_TRUE(painting.PaintBitmap == saved);
        EXPECT_EQ(Controls(), controls);
        EXPECT_FALSE(Find<QCheckBox>("CBMerge")->isChecked());
        const QImage shown = brastelin::ImageOf(saved);
        EXPECT_EQ(Find<ImageView>("ResultView")->Image(), shown);
        EXPECT_EQ(Find<ImageView>("PostView")->Image(), shown);
        // After a read the window is expected to show its first tab.
        EXPECT_EQ(Find<QTabWidget>("PageControl1")->currentIndex(), 0);

        // Refresh is allowed again, and the size controls act on the size as usual.
        Type(Find<QSpinBox>("HorSpin"), 480);
        EXPECT_TRUE(Text("Label8").startsWith("Size: 480 x ")) << Text("Label8").toStdString();
        form.reset();
    }
}

TEST_F(ProjectFileTest, ABadProjectFileChangesNothingAndIsReportedWithItsName) {
    OpenWindowWith("Width=320\r\nHeight=240\r\nRemove edge=0\r\n");
    Paint();
    // The start settings include Remove edge=0 and Width=320, so the saved text contains
    // "<edge>False<" and "<width>320<", which the spoil functions replace.
    const QByteArray text = SaveProjectAs("good.xml");

    // Another painting with other controls, which a bad file must leave as they are.
    ClickMenu("Default1");
    // The bitmap and controls are recorded after Default, so each bad read is compared with that
    // painting, not with the saved one.
    const brastelin::Bitmap32 shown = form->ThePainting().PaintBitmap;
    const QVariantMap controls = Controls();

    const struct {
        const char* problem;
        std::function<QByteArray(QByteArray)> spoil;
        const char* element;
    } cases[] = {
        {"cut short", [](QByteArray t) { return t.left(t.size() / 2); }, ""},
        {"edge", [](QByteArray t) { return t.replace("<edge>False<", "<edge>maybe<"); }, "edge"},
        {"colour", [](QByteArray t) { return t.replace("<colour1>", "<colour1>Z"); }, "colour1"},
        {"width", [](QByteArray t) { return t.replace("<width>320<", "<width>0<"); }, "width"},
        {"area", [](QByteArray t) { return t.replace("<size>", "<size>x"); }, "size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        const QByteArray spoilt = c.spoil(text);
        // QByteArray::replace leaves the bytes unchanged when the pattern is not found. This
        // assert catches a spoil that spoiled nothing.
        ASSERT_NE(spoilt, text);
        QFile broken(InFolder("broken.xml"));
        // Truncate keeps a longer earlier spoilt file from leaving its tail behind a shorter one.
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write(spoilt);
        broken.close();

        MessageBoxAnswerer answerer;
        fileAnswer = InFolder("broken.xml");
        ClickMenu("Read2");
        // Exactly one message box per bad file: a second one, or none, fails here.
        ASSERT_EQ(answerer.texts.size(), 1);
        EXPECT_TRUE(answerer.texts[0].contains(InFolder("broken.xml")))
            << answerer.texts[0].toStdString();
        EXPECT_TRUE(answerer.texts[0].contains(c.element)) << answerer.texts[0].toStdString();
        EXPECT_TRUE(form->ThePainting().PaintBitmap == shown);
        EXPECT_EQ(Controls(), controls);
    }
}

// A project from before seeds were kept reads as a painting without one; keeping its layout
// cannot hold on to a seed it lacks, so a parameter change makes a new painting as it would.
TEST_F(ProjectFileTest, AProjectWithoutASeedShowsNoneAndGetsANewOneWithTheNextPainting) {
    OpenWindowWith("Width=320\r\nHeight=240\r\n");
    Paint();
    QByteArray text = SaveProjectAs("seeded.xml");
    const qsizetype seed = text.indexOf("  <seed>");
    ASSERT_GE(seed, 0);
    // Removes the whole seed line, newline included. If "  <seed>" starts at position p and the
    // next '\n' is at q, then q + 1 - p bytes go, leaving the neighbouring lines intact.
    text.remove(seed, text.indexOf('\n', seed) + 1 - seed);
    QFile older(InFolder("older.xml"));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write(text);
    older.close();

    fileAnswer = InFolder("older.xml");
    ClickMenu("Read2");
    EXPECT_FALSE(form->ThePainting().Seed.has_value());
    EXPECT_EQ(Find<QLineEdit>("SeedEdit")->text(), "");
    // isVisibleTo checks visibility relative to the window, so it works whether or not the window
    // is shown on screen.
    EXPECT_FALSE(Find<QLabel>("SeedLabel")->isVisibleTo(form.get()));

    Find<QCheckBox>("CBKeepLayout")->setChecked(true);
    // With Keep layout checked, a one-step change of the width bar is the parameter change that
    // must make a painting with a new seed.
    Find<QScrollBar>("WidthBar")->setValue(Find<QScrollBar>("WidthBar")->value() + 1);
    ASSERT_TRUE(form->ThePainting().Seed.has_value());
    EXPECT_EQ(Find<QLineEdit>("SeedEdit")->text(), QString::number(*form->ThePainting().Seed));
    EXPECT_TRUE(Find<QLabel>("SeedLabel")->isVisibleTo(form.get()));
}

TEST_F(ProjectFileTest, AProjectThatCannotBeWrittenIsReportedWithItsName) {
    OpenWindowWith("Width=320\r\nHeight=240\r\n");
    Paint();
    // An empty plain file named "blocker" means no folder can be created under that name, so
    // saving to blocker/drawing.xml must fail.
    QFile blocker(InFolder("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    MessageBoxAnswerer answerer;
    fileAnswer = InFolder("blocker/drawing.xml");
    ClickMenu("Save2");
    ASSERT_EQ(answerer.texts.size(), 1);
    // The message must name the full path the user chose, not just the file name.
    EXPECT_TRUE(answerer.texts[0].contains(InFolder("blocker/drawing.xml")))
        << answerer.texts[0].toStdString();
}

// The files go where people look for them, and each kind's dialog opens where the last file of
// that kind went.
TEST_F(ProjectFileTest, TheFileDialogsOpenInTheUsersFolders) {
    OpenWindowWith("Width=320\r\nHeight=240\r\n");
    Paint();
    const QString projects = QDir::home().filePath("Documents/Brastelin");
    const QString pictures = QDir::home().filePath("Pictures");
    // The settings file is in the configuration folder, not among hidden data.
    EXPECT_TRUE(SettingsFile().startsWith(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)))
        << SettingsFile().toStdString();

    const struct {
        const char* item;
        QString title;
        QString filter;
        QString folder;
        bool saves;
        QString extension;
    } cases[] = {
        {"Save1", "Save file", "Bitmap files (*.bmp)", pictures, true, "bmp"},
        {"Save2", "Save file", "Project files (*.xml)", projects, true, "xml"},
        {"Read2", "Open file", "Project files (*.xml)", projects, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Clearing asked first means has_value below proves this click opened a dialog.
        asked.reset();
        MessageBoxAnswerer answerer;
        // No fileAnswer has been set yet, so each dialog is cancelled.
        ClickMenu(c.item); // cancelled: nothing happens
        ASSERT_TRUE(asked.has_value());
        EXPECT_EQ(asked->title, c.title);
        EXPECT_EQ(asked->filters, QStringList{c.filter});
        EXPECT_EQ(QDir(asked->folder), QDir(c.folder));
        EXPECT_EQ(asked->saves, c.saves);
        // Save dialogs accept new names, while the Read dialog accepts only files that already
        // exist.
        EXPECT_EQ(asked->existingOnly, !c.saves);
        EXPECT_EQ(asked->extension, c.extension);
        EXPECT_TRUE(answerer.texts.isEmpty());
        // Missing on a fresh install, made for the dialog to open in.
        EXPECT_TRUE(QDir(c.folder).exists());
    }

    // The bitmap goes to the folder root and the project goes to work. Read2 is expected to follow
    // Save2, since both deal with projects, while Save1 keeps its own folder.
    ASSERT_TRUE(QDir(folder.path()).mkpath("work"));
    fileAnswer = InFolder("study.bmp");
    ClickMenu("Save1");
    fileAnswer = InFolder("work/study.xml");
    ClickMenu("Save2");
    // Cleared so the clicks below only open and cancel the dialogs.
    fileAnswer.reset();
    const std::pair<const char*, QString> remembered[] = {
        {"Save1", folder.path()}, {"Save2", InFolder("work")}, {"Read2", InFolder("work")}};
    for (const auto& [item, last] : remembered) {
        ClickMenu(item);
        ASSERT_TRUE(asked.has_value());
        EXPECT_EQ(QDir(asked->folder), QDir(last)) << item;
    }
    // And at the next start; a folder that has gone since gives the program's own again.
    Restart();
    // The window is painted again after the restart before the dialogs are checked, as in the
    // first round.
    Paint();
    for (const auto& [item, last] : remembered) {
        ClickMenu(item);
        EXPECT_EQ(QDir(asked->folder), QDir(last)) << item;
    }
    // Restart is not used here, because work must be removed while no window is open.
    form->close();
    form.reset();
    ASSERT_TRUE(QDir(InFolder("work")).removeRecursively());
    OpenWindow();
    ClickMenu("Read2");
    // With the remembered folder gone, the dialog falls back to Documents/Brastelin.
    EXPECT_EQ(QDir(asked->folder), QDir(projects));
}

// A save proposes the moment the painting was made, then the name the user gave it.
TEST_F(ProjectFileTest, SavesProposeThePaintingsName) {
    OpenWindowWith("Width=320\r\nHeight=240\r\n");
    Paint();
    ClickMenu("Save1");
    ASSERT_TRUE(asked.has_value());
    // The name shape is checked, not a fixed name, since the date and time depend on the moment of
    // painting.
    EXPECT_TRUE(QRegularExpression(R"(^Brastelin \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.bmp$)")
                    .match(asked->proposed)
                    .hasMatch())
        << asked->proposed.toStdString();
    fileAnswer = InFolder("harbour.xml");
    ClickMenu("Save2");
    fileAnswer.reset();
    ClickMenu("Save1");
    // The project's base name, harbour, carries over to the bitmap with the .bmp extension.
    EXPECT_EQ(asked->proposed, "harbour.bmp");
}

class RecentProjectsTest : public ProjectFileTest {
protected:
    // The items of Project > Recent projects as the menu shows them.
    QStringList RecentItems() const {
        QStringList items;
        for (const QAction* item : Find<QMenu>("Recent1")->actions()) {
            items.append(item->text());
        }
        return items;
    }

    void ChooseRecent(int index) {
        // value() returns nullptr for an index past the end, so a missing item fails the assert
        // instead of crashing.
        QAction* item = Find<QMenu>("Recent1")->actions().value(index);
        ASSERT_NE(item, nullptr);
        // The trigger is queued and then delivered by processEvents, so it runs from the event
        // loop as a real menu choice would.
        QMetaObject::invokeMethod(item, &QAction::trigger, Qt::QueuedConnection);
        QCoreApplication::processEvents();
    }
};

TEST_F(RecentProjectsTest, ListsTheLastProjectsAcrossRunsAndReadsThem) {
    OpenWindowWith("Width=320\r\nHeight=240\r\n");
    // The menu is disabled before any project has been saved.
    EXPECT_FALSE(Find<QMenu>("Recent1")->isEnabled());
    Paint();
    for (const char* name : {"one.xml", "two.xml", "one.xml"}) {
        fileAnswer = InFolder(name);
        ClickMenu("Save2");
    }
    // Saving one.xml a second time moves it to the top without adding a duplicate. The items are
    // numbered with & shortcuts.
    EXPECT_EQ(RecentItems(), (QStringList{"&1 one.xml", "&2 two.xml"}));
    EXPECT_EQ(Find<QMenu>("Recent1")->actions()[1]->toolTip(),
              QDir::toNativeSeparators(InFolder("two.xml")));

    Restart();
    ASSERT_EQ(RecentItems(), (QStringList{"&1 one.xml", "&2 two.xml"}));
    ChooseRecent(1);
    EXPECT_EQ(form->statusBar()->currentMessage(),
              "Project read from " + QDir::toNativeSeparators(InFolder("two.xml")));
    EXPECT_EQ(form->ThePainting().PaintWidth, 320);
    // Reading a project from the list moves it to the top, so two.xml becomes item 1.
    EXPECT_EQ(RecentItems(), (QStringList{"&1 two.xml", "&2 one.xml"}));
}

TEST_F(RecentProjectsTest, AProjectThatIsGoneIsTakenOffTheListWithAMessage) {
    OpenWindowWith("Width=320\r\nHeight=240\r\n");
    Paint();
    for (const char* name : {"kept.xml", "gone & lost.xml"}) {
        fileAnswer = InFolder(name);
        ClickMenu("Save2");
    }
    // A literal & in a menu text is written as &&, because a single & marks a shortcut.
    ASSERT_EQ(RecentItems(), (QStringList{"&1 gone && lost.xml", "&2 kept.xml"}));
    ASSERT_TRUE(QFile::remove(InFolder("gone & lost.xml")));

    MessageBoxAnswerer answerer;
    ChooseRecent(0);
    ASSERT_EQ(answerer.texts.size(), 1);
    EXPECT_TRUE(answerer.texts[0].contains(QDir::toNativeSeparators(InFolder("gone & lost.xml"))))
        << answerer.texts[0].toStdString();
    // The gone file leaves the list, and the removal survives a restart.
    EXPECT_EQ(RecentItems(), QStringList{"&1 kept.xml"});
    Restart();
    EXPECT_EQ(RecentItems(), QStringList{"&1 kept.xml"});
}

// Named on the command line, or dropped on the window, a project is read as Project > Read
// reads it; a drop of anything but one project file is refused.
TEST_F(RecentProjectsTest, AProjectFromOutsideIsReadAsProjectReadReadsIt) {
    OpenWindowWith("Width=320\r\nHeight=240\r\n");
    Paint();
    fileAnswer = InFolder("outside.xml");
    ClickMenu("Save2");
    // The window is reopened with 160 x 96 settings, so reading outside.xml must visibly bring
    // back 320.
    form.reset();
    WriteSettings(SettingsOf("Width=160\r\nHeight=96\r\n"));
    OpenWindow();

    form->OpenProjectFile(InFolder("outside.xml"));
    // The read is expected only after pending events have run, not within the call itself.
    QCoreApplication::processEvents();
    EXPECT_EQ(form->ThePainting().PaintWidth, 320);
    EXPECT_EQ(Text("Label8"), "Size: 320 x 240 pixels");
    EXPECT_EQ(RecentItems(), QStringList{"&1 outside.xml"});

    // Returns false when the window refuses the drag-enter. Otherwise it delivers the drop and
    // reports whether the drop was accepted.
    const auto drop = [this](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        if (!enter.isAccepted()) {
            return false;
        }
        QDropEvent dropped(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &dropped);
        QCoreApplication::processEvents();
        return dropped.isAccepted();
    };
    ClickMenu("Default1"); // a painting of another size
    ASSERT_EQ(form->ThePainting().PaintWidth, 288);
    // A bitmap, the same project twice, and a web address are each refused, and the 288-wide
    // painting stays.
    EXPECT_FALSE(drop({QUrl::fromLocalFile(InFolder("outside.bmp"))}));
    EXPECT_FALSE(drop({QUrl::fromLocalFile(InFolder("outside.xml")),
                       QUrl::fromLocalFile(InFolder("outside.xml"))}));
    EXPECT_FALSE(drop({QUrl(QStringLiteral("https://example.org/outside.xml"))}));
    EXPECT_EQ(form->ThePainting().PaintWidth, 288);
    EXPECT_TRUE(drop({QUrl::fromLocalFile(InFolder("outside.xml"))}));
    EXPECT_EQ(form->ThePainting().PaintWidth, 320);

    // A file that cannot be read is reported with its name, and the window goes on.
    MessageBoxAnswerer answerer;
    form->OpenProjectFile(InFolder("missing.xml"));
    // qWait lets the event loop run long enough for the failed read to show its message.
    QTest::qWait(50);
    ASSERT_EQ(answerer.texts.size(), 1);
    EXPECT_TRUE(answerer.texts[0].contains("missing.xml")) << answerer.texts[0].toStdString();
    EXPECT_EQ(form->ThePainting().PaintWidth, 320);
}
