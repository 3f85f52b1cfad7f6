#include "engine/painting.h"
#include "tests/ui/message_box_answerer.h"
#include "tests/ui/window/window_fixture.h"
#include "ui/support/shell_folders.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

enum Format { Png, Svg, PartsCsv, BuildSheets };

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
    EXPECT_NE(dialog->findChild<QLabel*>("PartsBound"), nullptr);

    // Cancelled: nothing is written.
    fileAnswer.reset();
    QTest::mouseClick(dialog->findChild<QPushButton*>("ExportSaveBtn"), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(asked);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(ExportTest, OffersBuildSheetsOnlyOnBaseplates) {
    Paint(0, 5, 4);
    QDialog* dialog = OpenExport();
    ASSERT_NE(dialog, nullptr);
    auto* formats = dialog->findChild<QComboBox*>("ExportFormatBox");
    auto* model = qobject_cast<QStandardItemModel*>(formats->model());
    EXPECT_FALSE(model->item(BuildSheets)->isEnabled());
    EXPECT_TRUE(model->item(PartsCsv)->isEnabled());
    EXPECT_EQ(dialog->findChild<QTableWidget*>("PartsPlates"), nullptr);
    EXPECT_EQ(dialog->findChild<QTableWidget*>("PartsPerBaseplate"), nullptr);
    dialog->reject();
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
