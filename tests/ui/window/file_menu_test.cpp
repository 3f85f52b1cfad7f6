#include "engine/painting.h"
#include "tests/ui/message_box_answerer.h"
#include "tests/ui/window/window_fixture.h"
#include "ui/support/shell_folders.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

enum Format { Png, Svg, PartsCsv, BuildSheets, WantedList, LDrawModel };

class ExportTest : public WindowTest {
protected:
    // A painting of `across` x `down` baseplates of the PlateBox item.
    void Paint(int plateItem, int across, int down) {
        QTest::mouseClick(Find<QWidget>("SizeCtrlBtn"), Qt::LeftButton);
        Choose(Find<QComboBox>("PlateBox"), plateItem);
        Type(Find<QSpinBox>("HorSize"), across);
        Type(Find<QSpinBox>("VerSize"), down);
        QTest::mouseClick(Find<QPushButton>("StartBtn"), Qt::LeftButton);
        ASSERT_FALSE(form->ThePainting().PaintBitmap.Empty());
    }

    QDialog* OpenExport() {
        // An earlier dialog is freed on returning to the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(form->findChild<QDialog*>("ExportDlg"), nullptr);
        ClickMenu("Export1");
        auto* dialog = form->findChild<QDialog*>("ExportDlg");
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog != nullptr && dialog->isVisible());
        return dialog;
    }

    // Export… with the format chosen and Save pressed; the file dialog answers fileAnswer.
    void Export(Format format) {
        QDialog* dialog = OpenExport();
        ASSERT_NE(dialog, nullptr);
        auto* formats = dialog->findChild<QComboBox*>("ExportFormatBox");
        ASSERT_NE(formats, nullptr);
        formats->setCurrentIndex(format);
        QTest::mouseClick(dialog->findChild<QPushButton*>("ExportSaveBtn"), Qt::LeftButton);
        QCoreApplication::processEvents(); // the save runs once the dialog has closed
    }

    QTemporaryDir folder;
};

// An export proposes the name the painting was last saved under, in the folder of the last
// export, and says where it went.
TEST_F(ExportTest, SavesAPngUnderTheNameOfTheLastSave) {
    Paint(1, 2, 1);
    fileAnswer = folder.filePath("study.bmp");
    ClickMenu("Save1");

    fileAnswer = folder.filePath("study.png");
    Export(Png);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->folder, QDir(brastelin::UserPicturesFolder()).absolutePath());
    EXPECT_EQ(asked->proposed, "study.png");
    EXPECT_EQ(asked->extension, "png");
    EXPECT_EQ(asked->filters, QStringList{"PNG pictures (*.png)"});
    EXPECT_EQ(form->statusBar()->currentMessage(),
              "Exported to " + QDir::toNativeSeparators(folder.filePath("study.png")));
    Export(Svg);
    EXPECT_EQ(asked->folder, QDir(folder.path()).absolutePath());
    EXPECT_EQ(asked->proposed, "study.svg");

    const QImage picture(folder.filePath("study.png"), "PNG");
    const brastelin::Bitmap32& bitmap = form->ThePainting().PaintBitmap;
    ASSERT_EQ(picture.size(), QSize(64, 32));
    int different = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            different += (picture.pixel(x, y) & 0xFFFFFF) != (bitmap.Pixel(x, y) & 0xFFFFFF);
        }
    }
    EXPECT_EQ(different, 0);
    // The bitmap of File > Save is still there, untouched by the export.
    EXPECT_TRUE(QFile::exists(folder.filePath("study.bmp")));
}

TEST_F(ExportTest, ShowsThePartsOfEveryStudBeforeSaving) {
    Paint(1, 2, 1);
    QDialog* dialog = OpenExport();
    ASSERT_NE(dialog, nullptr);
    auto* colours = dialog->findChild<QTableWidget*>("PartsColours");
    ASSERT_NE(colours, nullptr);
    const int total = colours->rowCount() - 1;
    EXPECT_EQ(colours->item(total, 0)->text(), "Total");
    EXPECT_EQ(colours->item(total, 1)->text(), "2048");
    EXPECT_EQ(colours->horizontalHeaderItem(1)->text(), "Studs");
    EXPECT_NE(dialog->findChild<QTableWidget*>("PartsPlates"), nullptr);
    // Per baseplate, each row adds up to the 32 x 32 studs of its plate.
    auto* perPlate = dialog->findChild<QTableWidget*>("PartsPerBaseplate");
    ASSERT_NE(perPlate, nullptr);
    ASSERT_EQ(perPlate->rowCount(), 2);
    EXPECT_EQ(perPlate->item(1, 0)->text(), "2: row 1, column 2");
    for (int row = 0; row < 2; ++row) {
        int studs = 0;
        for (int column = 1; column < perPlate->columnCount(); ++column) {
            studs += perPlate->item(row, column)->text().toInt();
        }
        EXPECT_EQ(studs, 1024) << row;
    }
    EXPECT_TRUE(dialog->findChild<QLabel*>("PartsLayout")->text().contains("2 x 1 baseplates"));

    // Cancelled: nothing is written.
    fileAnswer.reset();
    QTest::mouseClick(dialog->findChild<QPushButton*>("ExportSaveBtn"), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(asked);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// Build sheets need baseplates; a wanted list, a model and brick colours need stud baseplates.
TEST_F(ExportTest, OffersEachFormatWhereItCanBeBuilt) {
    struct Case {
        int plateItem;
        bool sheets;
        bool plates;
    };
    for (const Case& c : {Case{0, false, false}, Case{4, true, false}, Case{1, true, true}}) {
        Paint(c.plateItem, 2, 2);
        QDialog* dialog = OpenExport();
        ASSERT_NE(dialog, nullptr);
        auto* formats = dialog->findChild<QComboBox*>("ExportFormatBox");
        auto* model = qobject_cast<QStandardItemModel*>(formats->model());
        EXPECT_TRUE(model->item(PartsCsv)->isEnabled());
        EXPECT_EQ(model->item(BuildSheets)->isEnabled(), c.sheets) << c.plateItem;
        EXPECT_EQ(model->item(WantedList)->isEnabled(), c.plates) << c.plateItem;
        EXPECT_EQ(model->item(LDrawModel)->isEnabled(), c.plates) << c.plateItem;
        EXPECT_EQ(dialog->findChild<QTableWidget*>("PartsPlates") != nullptr, c.plates);
        EXPECT_EQ(dialog->findChild<QWidget*>("BrickColours") != nullptr, c.plates);
        EXPECT_EQ(dialog->findChild<QTableWidget*>("PartsPerBaseplate") != nullptr,
                  c.plateItem != 0);
        dialog->reject();
    }
}

TEST_F(ExportTest, WritesBuildSheetsAndTheOtherFormats) {
    Paint(1, 3, 2);
    struct Case {
        Format format;
        const char* answer;
        const char* written;
        const char* start;
    };
    const Case cases[] = {
        {BuildSheets, "kit", "kit.pdf", "%PDF-"},
        {Svg, "kit.svg", "kit.svg", "<?xml"},
        {PartsCsv, "kit.txt", "kit.csv", "Baseplate,Row,Column,"},
        {WantedList, "kit-order", "kit-order.xml", "<INVENTORY>\r\n  <ITEM>"},
        {LDrawModel, "kit", "kit.ldr", "0 kit\r\n0 Name: kit.ldr\r\n"},
    };
    for (const Case& c : cases) {
        fileAnswer = folder.filePath(c.answer);
        Export(c.format);
        QFile file(folder.filePath(c.written));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.written;
        EXPECT_TRUE(file.readAll().startsWith(c.start)) << c.written;
    }
    QFile sheets(folder.filePath("kit.pdf"));
    ASSERT_TRUE(sheets.open(QIODevice::ReadOnly));
    EXPECT_EQ(sheets.readAll().count("/Type /Page\n"), 7);
    QFile model(folder.filePath("kit.ldr"));
    ASSERT_TRUE(model.open(QIODevice::ReadOnly));
    EXPECT_EQ(model.readAll().count("0 STEP\r\n"), 6);
}

// A painting edited in the window and saved as a project: brastelin-render --read gives the PNG
// the window exports, so an edited painting's exports can be made in batch.
TEST_F(ExportTest, TheRendererReadsASavedEditedProjectIntoTheWindowsPng) {
    WriteSettings("[Settings]\r\nStart defaults=0\r\nPen width=3\r\nColour 1=0000FF\r\n"
                  "Colour 2=FF0000\r\nColour 3=00FFFF\r\nColour 4=FFFFFF\r\n"
                  "Colour 5=000000\r\nColour 6=000000\r\n");
    form.reset();
    OpenWindow();
    Paint(1, 4, 3);
    // A recolour and a cut on the Post-process page, in the middle of a large area.
    const brastelin::Painting& painting = form->ThePainting();
    int32_t slot = 1;
    while (slot < painting.AreaCount &&
           (painting.Areas[slot].Width() < 12 || painting.Areas[slot].Height() < 12)) {
        ++slot;
    }
    const brastelin::Rect area = painting.Areas[slot];
    const QPoint centre((area.Left + area.Right) / 2, (area.Top + area.Bottom) / 2);
    Find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QWidget* post = Find<QAbstractScrollArea>("PostView")->viewport();
    QTest::mouseClick(Find<QWidget>("Shape11"), Qt::LeftButton); // black
    QTest::mouseClick(post, Qt::LeftButton, {}, PostViewPoint(centre));
    ASSERT_EQ(painting.AreaColours[slot], brastelin::ColourBlack);
    QTest::mouseClick(Find<QRadioButton>("RBCut"), Qt::LeftButton);
    const int32_t areas = painting.AreaCount;
    QTest::mouseClick(post, Qt::LeftButton, {}, PostViewPoint(centre));
    ASSERT_EQ(painting.AreaCount, areas + 1);

    fileAnswer = folder.filePath("edited.xml");
    ClickMenu("Save2");
    fileAnswer = folder.filePath("window.png");
    Export(Png);
    QProcess renderer;
    renderer.start(QStringLiteral(BRASTELIN_RENDER),
                   {"--read", folder.filePath("edited.xml"), "--png", folder.filePath("read.png")});
    ASSERT_TRUE(renderer.waitForFinished(60000));
    ASSERT_EQ(renderer.exitCode(), 0) << renderer.readAllStandardError().toStdString();
    QFile window(folder.filePath("window.png"));
    QFile read(folder.filePath("read.png"));
    ASSERT_TRUE(window.open(QIODevice::ReadOnly) && read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), window.readAll());
}

// The brick colour of a palette colour, chosen in the dialog: the swatch beside the painting's
// shows it, the exports use it, and the settings file keeps it for the next time.
TEST_F(ExportTest, ChoosesABrickColourThatTheExportsUseAndTheSettingsKeep) {
    Paint(1, 2, 1); // every swatch magenta, as a settings file without keys has them
    QDialog* dialog = OpenExport();
    ASSERT_NE(dialog, nullptr);
    auto* brick = dialog->findChild<QComboBox*>("BrickColour1");
    ASSERT_NE(brick, nullptr);
    EXPECT_EQ(brick->currentIndex(), 0); // the nearest
    EXPECT_TRUE(brick->currentText().startsWith("Nearest: Magenta"))
        << brick->currentText().toStdString();
    Choose(brick, brick->findData(3));
    EXPECT_EQ(brick->currentText(), "Yellow (3 / 14)");
    const QImage swatch = dialog->findChild<QLabel*>("BrickSwatch1")->pixmap().toImage();
    EXPECT_EQ(swatch.pixel(swatch.width() / 2, swatch.height() / 2) & 0xFFFFFF, 0xF2CD37u);

    auto* formats = dialog->findChild<QComboBox*>("ExportFormatBox");
    auto* baseplates = dialog->findChild<QCheckBox*>("WantedBaseplatesBox");
    EXPECT_FALSE(baseplates->isEnabled());
    formats->setCurrentIndex(WantedList);
    ASSERT_TRUE(baseplates->isEnabled());
    QTest::keyClick(baseplates, Qt::Key_Space);
    fileAnswer = folder.filePath("order.xml");
    QTest::mouseClick(dialog->findChild<QPushButton*>("ExportSaveBtn"), Qt::LeftButton);
    QCoreApplication::processEvents();

    QFile order(folder.filePath("order.xml"));
    ASSERT_TRUE(order.open(QIODevice::ReadOnly));
    const QByteArray xml = order.readAll();
    EXPECT_TRUE(xml.contains("<ITEMID>3811</ITEMID>\r\n    <COLOR>86</COLOR>\r\n"
                             "    <MINQTY>2</MINQTY>"))
        << xml.toStdString();
    EXPECT_EQ(xml.count("<COLOR>3</COLOR>"), xml.count("<ITEM>") - 1) << xml.toStdString();
    EXPECT_TRUE(ReadSettings().contains("Brick colour 1=3\r\n"));

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    form.reset();
    OpenWindow();
    Paint(1, 2, 1);
    dialog = OpenExport();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QComboBox*>("BrickColour1")->currentText(), "Yellow (3 / 14)");
    dialog->reject();
}

TEST_F(ExportTest, SaysSoWhenThereIsNoPaintingYet) {
    MessageBoxAnswerer answerer;
    ClickMenu("Export1");
    EXPECT_EQ(answerer.texts, QStringList{"There is no painting to export yet: create one first."});
    EXPECT_EQ(form->findChild<QDialog*>("ExportDlg"), nullptr);
}

} // namespace

namespace {

TEST_F(ExportTest, ReportsAFolderItCannotWriteInAndGoesOn) {
    Paint(1, 1, 1);
    MessageBoxAnswerer answerer;
    for (const Format format : {Png, BuildSheets}) {
        fileAnswer = folder.filePath("missing/kit");
        Export(format);
    }
    ASSERT_EQ(answerer.texts.size(), 2);
    EXPECT_TRUE(answerer.texts[0].contains(folder.filePath("missing/kit.png")))
        << answerer.texts[0].toStdString();
    EXPECT_TRUE(answerer.texts[1].contains(folder.filePath("missing/kit.pdf")));
    EXPECT_TRUE(form->isVisible());
    fileAnswer = folder.filePath("kit");
    Export(Png);
    EXPECT_TRUE(QFile::exists(folder.filePath("kit.png")));
}

} // namespace

// The picture is the painting as drawn, top row first, under the name with ".bmp".
TEST_F(WindowTest, TheSavedPictureOpensUprightAtThePaintingsSize) {
    Type(Find<QSpinBox>("HorSpin"), 320);
    Type(Find<QSpinBox>("VerSpin"), 208);
    QTest::mouseClick(Find<QPushButton>("StartBtn"), Qt::LeftButton);
    const brastelin::Bitmap32& bitmap = form->ThePainting().PaintBitmap;
    ASSERT_FALSE(bitmap.Empty());

    QTemporaryDir folder;
    fileAnswer = folder.filePath("study.png");
    ClickMenu("Save1");
    EXPECT_FALSE(QFile::exists(folder.filePath("study.png")));

    const QImage picture(folder.filePath("study.bmp"), "BMP");
    ASSERT_FALSE(picture.isNull());
    ASSERT_EQ(picture.size(), QSize(bitmap.Width(), bitmap.Height()));
    int different = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            different += (picture.pixel(x, y) & 0xFFFFFF) != (bitmap.Pixel(x, y) & 0xFFFFFF);
        }
    }
    EXPECT_EQ(different, 0);
}
