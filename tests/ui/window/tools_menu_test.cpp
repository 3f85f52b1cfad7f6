// The Tools menu: the skin dialog and the skin kept for the next start, the About window beside
// the panel window, the help document, and the gallery of variations.
#include "engine/painting.h"
#include "export/bitmap_image.h"
#include "tests/ui/message_box_answerer.h"
#include "tests/ui/window/window_fixture.h"
#include "ui/dialogs/help_document.h"
#include "ui/dialogs/skin_dialog.h"
#include "ui/dialogs/variations_window.h"
#include "ui/support/skins.h"
#include "ui/widgets/area_sampling.h"
#include "ui/widgets/floating_window.h"
#include "ui/widgets/variation_tile.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <functional>
#include <optional>
#include <utility>

using brastelin::FloatingWindow;
using brastelin::LoadSkin;
using brastelin::SelectSkinDlg;
using brastelin::SkinCount;
using brastelin::VariationsWindow;
using brastelin::VariationTile;

namespace {

// Hands the skin dialog, once it is up, to answer, which must close it.
void AnswerSkinDialog(std::function<void(SelectSkinDlg&)> answer, bool& answered) {
    QTimer::singleShot(0, [answer = std::move(answer), &answered] {
        auto* dialog = qobject_cast<SelectSkinDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answered = true;
        answer(*dialog);
    });
}

FloatingWindow* OpenWindowTitled(const QWidget& form, const QString& title) {
    for (FloatingWindow* window : form.findChildren<FloatingWindow*>()) {
        if (window->isVisible() && window->windowTitle() == title) {
            return window;
        }
    }
    return nullptr;
}

} // namespace

// The dialog always starts at the first skin, and confirming it restyles the program and
// keeps the choice for the next start.
TEST_F(WindowTest, SkinDialogStartsAtSnowLeopardAndTheChoiceSurvivesARestart) {
    // Without "Start defaults" off, the defaults section would choose the skin at each start.
    WriteSettings("[Settings]\nSkin=4\nAutosave=1\nStart defaults=0\n");
    OpenWindow();
    ASSERT_EQ(qApp->styleSheet(), LoadSkin(4).StyleSheet);

    bool answered = false;
    AnswerSkinDialog(
        [](SelectSkinDlg& dialog) {
            auto* list = dialog.findChild<QListWidget*>("SkinList");
            EXPECT_EQ(dialog.windowTitle(), "Select skin");
            EXPECT_EQ(dialog.SelectedSkin(), 0);
            EXPECT_EQ(list->currentItem()->text(), "Snow Leopard");
            ASSERT_EQ(list->count(), SkinCount);
            EXPECT_EQ(list->item(8)->text(), "2010 Black");
            list->setCurrentRow(7);
            dialog.accept();
        },
        answered);
    const QSize client = form->centralWidget()->size();
    form->findChild<QAction*>("Skin1")->trigger();
    ASSERT_TRUE(answered);
    EXPECT_EQ(qApp->styleSheet(), LoadSkin(7).StyleSheet);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->centralWidget()->size(), client);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window),
              LoadSkin(7).Palette.color(QPalette::Window));

    form->close();
    EXPECT_TRUE(ReadSettings().contains("Skin=7"));
    brastelin::ApplySkin(2); // as another run would have left it
    OpenWindow();
    EXPECT_EQ(qApp->styleSheet(), LoadSkin(7).StyleSheet);
}

TEST_F(WindowTest, CancellingTheSkinDialogKeepsTheSkin) {
    WriteSettings("[Settings]\nSkin=3\nAutosave=1\nStart defaults=0\n");
    OpenWindow();
    bool answered = false;
    AnswerSkinDialog(
        [](SelectSkinDlg& dialog) {
            dialog.findChild<QListWidget*>("SkinList")->setCurrentRow(5);
            dialog.reject();
        },
        answered);
    form->findChild<QAction*>("Skin1")->trigger();
    ASSERT_TRUE(answered);
    EXPECT_EQ(qApp->styleSheet(), LoadSkin(3).StyleSheet);
    form->close();
    EXPECT_TRUE(ReadSettings().contains("Skin=3"));
}

// The preview dresses only its sample: the program keeps its skin until the choice is made.
TEST_F(WindowTest, SkinPreviewLeavesTheProgramAlone) {
    SelectSkinDlg dialog(form.get());
    auto* preview = dialog.findChild<QWidget*>("SkinPreview");
    dialog.findChild<QListWidget*>("SkinList")->setCurrentRow(8);
    EXPECT_EQ(preview->styleSheet(), LoadSkin(8).StyleSheet);
    EXPECT_EQ(preview->palette().color(QPalette::Window),
              LoadSkin(8).Palette.color(QPalette::Window));
    // Each control of the sample takes it, not only the sample's frame.
    for (QWidget* control : preview->findChildren<QWidget*>()) {
        EXPECT_EQ(control->palette().color(QPalette::Active, QPalette::WindowText),
                  LoadSkin(8).Palette.color(QPalette::Active, QPalette::WindowText))
            << control->metaObject()->className();
    }
    EXPECT_EQ(qApp->styleSheet(), LoadSkin(0).StyleSheet);
}

TEST_F(WindowTest, ASkinOutOfRangeLoadsTheFirstSkin) {
    for (const char* skin : {"-1", "9", "250"}) {
        brastelin::ApplySkin(5);
        WriteSettings(QByteArray("[Settings]\nSkin=") + skin + "\nAutosave=1\nStart defaults=0\n");
        OpenWindow();
        EXPECT_EQ(qApp->styleSheet(), LoadSkin(0).StyleSheet) << skin;
        form->close();
        EXPECT_TRUE(ReadSettings().contains("Skin=0")) << skin;
    }
}

// A skin's menu bar may be taller or shorter than another's; the client area keeps its size.
TEST_F(WindowTest, EverySkinKeepsTheClientAreaAsDesigned) {
    for (int32_t index = 0; index < SkinCount; ++index) {
        WriteSettings("[Settings]\nSkin=" + QByteArray::number(index) + "\nStart defaults=0\n");
        OpenWindow();
        EXPECT_EQ(form->centralWidget()->size(), QSize(797, 504)) << index;
    }
}

TEST_F(WindowTest, AboutShowsTheProductLineAndClosesOnAClickOnThePicture) {
    ClickMenu("About1");
    FloatingWindow* about = OpenWindowTitled(*form, "About Brastelin");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->width(), 375);
    EXPECT_EQ(about->findChild<QLabel*>("AboutImg")->geometry(), QRect(0, 0, 375, 87));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr); // the main window stays usable

    const struct {
        const char* name;
        QPoint place;
    } lines[] = {{"ProductLabel", {212, 24}}, {"CreditLabel", {244, 42}}};
    for (const auto& line : lines) {
        auto* label = about->findChild<QLabel*>(line.name);
        ASSERT_NE(label, nullptr) << line.name;
        EXPECT_TRUE(label->isVisible()) << line.name;
        EXPECT_EQ(label->pos(), line.place) << line.name;
        EXPECT_EQ(label->font().family(), "Verdana") << line.name;
        EXPECT_EQ(label->font().pointSize(), 10) << line.name;
        // Whatever font stands in for Verdana, the line must not run off the window.
        EXPECT_TRUE(about->rect().contains(label->geometry())) << line.name;
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << line.name;
    }
    EXPECT_EQ(about->findChild<QLabel*>("ProductLabel")->text(), "Brastelin 4.7.0.34");

    // A click on a line is a click on the picture under it.
    QWidget* picture = about->findChild<QLabel*>("AboutImg");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(250, 30));
    EXPECT_FALSE(about->isVisible());
}

// Under the banner: the licence, the Qt the program runs on, and ways to close the window
// besides a click on the picture.
TEST_F(WindowTest, AboutNamesTheLicenceAndQtAndClosesWithCloseOrEsc) {
    const std::function<void(FloatingWindow&)> closers[] = {
        [](FloatingWindow& about) {
            QTest::mouseClick(about.findChild<QPushButton*>("AboutCloseBtn"), Qt::LeftButton);
        },
        [](FloatingWindow& about) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        },
    };
    for (const auto& close : closers) {
        ClickMenu("About1");
        FloatingWindow* about = OpenWindowTitled(*form, "About Brastelin");
        ASSERT_NE(about, nullptr);
        const QString licence = about->findChild<QLabel*>("LicenceLabel")->text();
        EXPECT_TRUE(licence.contains("Licence: proprietary")) << licence.toStdString();
        EXPECT_EQ(about->findChild<QLabel*>("QtVersionLabel")->text(),
                  QStringLiteral("Runs on Qt %1.").arg(qVersion()));
        for (const char* name : {"LicenceLabel", "QtVersionLabel", "AboutQtBtn", "AboutCloseBtn"}) {
            auto* part = about->findChild<QWidget*>(name);
            EXPECT_TRUE(about->rect().contains(QRect(part->mapTo(about, QPoint()), part->size())))
                << name;
        }
        close(*about);
        EXPECT_FALSE(about->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ClickMenu("About1");
    MessageBoxAnswerer answerer;
    QTest::mouseClick(
        OpenWindowTitled(*form, "About Brastelin")->findChild<QPushButton*>("AboutQtBtn"),
        Qt::LeftButton);
    ASSERT_EQ(answerer.texts.size(), 1);
    EXPECT_TRUE(answerer.texts[0].contains(qVersion()));
}

// About keeps its own window: the side buttons still address the panel window opened before.
TEST_F(WindowTest, APanelWindowOpenedBeforeAboutStaysTheOneTheSideButtonsAddress) {
    QTest::mouseClick(Find<QWidget>("SizeCtrlBtn"), Qt::LeftButton);
    FloatingWindow* panelWindow = OpenWindowTitled(*form, "Quick size");
    ASSERT_NE(panelWindow, nullptr);

    ClickMenu("About1");
    FloatingWindow* about = OpenWindowTitled(*form, "About Brastelin");
    ASSERT_NE(about, nullptr);

    QTest::mouseClick(Find<QWidget>("ManualCtrlBtn"), Qt::LeftButton);
    EXPECT_EQ(Find<QWidget>("ManualPanel")->parentWidget(), panelWindow);
    EXPECT_EQ(panelWindow->windowTitle(), "Manual size");
    EXPECT_EQ(panelWindow->size(), Find<QWidget>("ManualPanel")->size());
    EXPECT_EQ(about->windowTitle(), "About Brastelin");
    EXPECT_TRUE(about->isVisible());

    // Closing About leaves the panel window as it was.
    about->close();
    QTest::mouseClick(Find<QWidget>("GenCtrlBtn"), Qt::LeftButton);
    EXPECT_EQ(Find<QWidget>("GenPanel")->parentWidget(), panelWindow);
    EXPECT_TRUE(panelWindow->isVisible());
}

// The test program has no help document beside it, as an installation that lost it.
TEST_F(WindowTest, AMissingHelpDocumentIsReportedByName) {
    const QString expected = QStringLiteral("The help document \"%1\" was not found.")
                                 .arg(QDir::toNativeSeparators(brastelin::HelpDocumentFile()));
    const std::function<void()> asks[] = {
        [this] { ClickMenu("Help1"); },
        [this] {
            form->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
            QTest::keyClick(form.get(), Qt::Key_F1);
        },
    };
    for (const auto& ask : asks) {
        MessageBoxAnswerer answerer;
        ask();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !answerer.texts.isEmpty(); }));
        EXPECT_EQ(answerer.texts.size(), 1);
        EXPECT_TRUE(answerer.texts.front().startsWith(expected))
            << answerer.texts.front().toStdString();
    }
    EXPECT_EQ(form->findChild<QTextBrowser*>(), nullptr);
}

// Tools > Variations: the one clicked becomes the window's painting, made of what its thumbnail
// was made of though the controls moved on since, and looks as its thumbnail; Undo, or Ctrl+Z in
// the gallery, takes it back, Redo brings it again.
TEST_F(WindowTest, AVariationChosenBecomesThePaintingAsAStepOfTheHistory) {
    form.reset();
    WriteSettings("[Settings]\r\nStart defaults=0\r\nWidth=320\r\nHeight=240\r\n");
    OpenWindow();
    QTest::mouseClick(Find<QPushButton>("StartBtn"), Qt::LeftButton);
    const brastelin::Painting& painting = form->ThePainting();
    const std::optional<uint64_t> before = painting.Seed;
    const brastelin::Bitmap32 beforePicture = painting.PaintBitmap;
    auto* pen = Find<QScrollBar>("WidthBar");
    const int madeWith = pen->value();

    ClickMenu("Variations1");
    auto* gallery = form->findChild<VariationsWindow*>();
    ASSERT_NE(gallery, nullptr);
    QElapsedTimer timer;
    timer.start();
    while (gallery->Pending() > 0 && timer.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    ASSERT_EQ(gallery->Pending(), 0);
    ASSERT_EQ(gallery->Tiles().size(), 12u);
    Find<QCheckBox>("CBAuto")->setChecked(false);
    pen->setValue(madeWith + 3);

    VariationTile* tile = gallery->Tiles()[3];
    QTest::mouseClick(tile, Qt::LeftButton);
    const uint64_t chosen = tile->Caption().section(' ', 1).toULongLong();
    ASSERT_EQ(painting.Seed, chosen);
    EXPECT_EQ(pen->value(), madeWith);
    const brastelin::Bitmap32& picture = painting.PaintBitmap;
    const QImage thumbnail = tile->Thumbnail();
    EXPECT_EQ(brastelin::AreaSampled(brastelin::SharedImageOf(picture), thumbnail.size(),
                                     {painting.PenColour, picture.RepeatedRows()})
                  .Image(),
              thumbnail);
    const brastelin::Bitmap32 chosenPicture = picture;

    QTest::mouseClick(Find<QPushButton>("UndoBtn"), Qt::LeftButton);
    EXPECT_EQ(painting.Seed, before);
    EXPECT_TRUE(painting.PaintBitmap == beforePicture);
    QTest::mouseClick(Find<QPushButton>("RedoBtn"), Qt::LeftButton);
    EXPECT_EQ(painting.Seed, chosen);
    EXPECT_TRUE(painting.PaintBitmap == chosenPicture);
    QTest::keyClick(tile, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(painting.Seed, before);
}
