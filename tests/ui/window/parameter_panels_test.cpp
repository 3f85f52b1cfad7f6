#include "export/bitmap_image.h"
#include "persistence/bitmap_writer.h"
#include "tests/ui/window/window_fixture.h"
#include "ui/widgets/image_view.h"
#include "ui/widgets/swatch.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

using brastelin::ImageView;

namespace {

// The division as a set: a recolouring renumbers the slots.
std::vector<brastelin::Rect> LiveAreas(const brastelin::Painting& painting) {
    std::vector<brastelin::Rect> areas;
    for (int32_t n = 1; n <= painting.AreaCount; ++n) {
        if (IsLive(painting.Areas[n])) {
            areas.push_back(painting.Areas[n]);
        }
    }
    std::sort(areas.begin(), areas.end(), [](const brastelin::Rect& a, const brastelin::Rect& b) {
        return std::tie(a.Left, a.Top, a.Right, a.Bottom) <
               std::tie(b.Left, b.Top, b.Right, b.Bottom);
    });
    return areas;
}

} // namespace

class ParameterPanels : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A small painting keeps every refresh quick.
        QTest::mouseClick(Find<QWidget>("ManualCtrlBtn"), Qt::LeftButton);
        Type(Find<QSpinBox>("HorSpin"), 240);
        Type(Find<QSpinBox>("VerSpin"), 240);
        QTest::mouseClick(Find<QWidget>("ShapeCtrlBtn"), Qt::LeftButton);
    }

    ImageView* Result() const { return Find<ImageView>("ResultView"); }
};

TEST_F(ParameterPanels, BarsShowTheirValuesInTheLabels) {
    QTest::keyClick(Find<QScrollBar>("GridSize"), Qt::Key_Right);
    QTest::keyClick(Find<QScrollBar>("MinBar"), Qt::Key_PageUp); // large change 2
    QTest::keyClick(Find<QScrollBar>("WidthBar"), Qt::Key_Left);
    QTest::keyClick(Find<QScrollBar>("MaxCellBar"), Qt::Key_PageUp);
    QTest::keyClick(Find<QScrollBar>("IterBar"), Qt::Key_PageDown);
    QTest::keyClick(Find<QScrollBar>("RatioBar"), Qt::Key_Right);

    EXPECT_EQ(Text("Label1"), "Grid size: 42");
    EXPECT_EQ(form->ThePainting().GridStep, 42);
    EXPECT_EQ(Text("Label2"), "Area: 2,4%");
    EXPECT_EQ(Text("Label3"), "Pen width: 3");
    EXPECT_EQ(Text("Label10"), "Ratio: 4,1");
    EXPECT_EQ(Text("Label5"), "Depth: 4");
    EXPECT_EQ(Text("Label7"), "Division: 3,1");
}

TEST_F(ParameterPanels, TheSecondTypeShowsTheSurfaceAndDisablesDepthAndDivision) {
    QTest::mouseClick(Find<QRadioButton>("RBType2"), Qt::LeftButton);
    EXPECT_EQ(form->ThePainting().PaintType, 2);
    EXPECT_EQ(Text("Label10"), "Surface: 40%");
    for (const char* name : {"IterBar", "Label5", "RatioBar", "Label7"}) {
        EXPECT_FALSE(Find<QWidget>(name)->isEnabled()) << name;
    }
    for (const char* name : {"GridSize", "MinBar", "WidthBar", "MaxCellBar"}) {
        EXPECT_TRUE(Find<QWidget>(name)->isEnabled()) << name;
    }

    QTest::mouseClick(Find<QRadioButton>("RBType1"), Qt::LeftButton);
    EXPECT_EQ(form->ThePainting().PaintType, 1);
    EXPECT_EQ(Text("Label10"), "Ratio: 4,0");
    for (const char* name : {"IterBar", "Label5", "RatioBar", "Label7"}) {
        EXPECT_TRUE(Find<QWidget>(name)->isEnabled()) << name;
    }
}

TEST_F(ParameterPanels, AutomaticRefreshPaintsOnAShapeChangeAndRecoloursOnAShareChange) {
    // A share change before the first painting has nothing to recolour.
    QTest::keyClick(Find<QSpinBox>("RedSpin"), Qt::Key_Up);
    EXPECT_EQ(Text("Label6"), "101%");
    EXPECT_TRUE(Result()->Image().isNull());

    Find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    QTest::keyClick(Find<QScrollBar>("GridSize"), Qt::Key_Left);
    ASSERT_EQ(Result()->Image().size(), QSize(240, 240));
    EXPECT_EQ(Find<ImageView>("PostView")->Image(), Result()->Image());
    EXPECT_EQ(Find<QTabWidget>("PageControl1")->currentIndex(), 0);
    EXPECT_EQ(Text("Label8"), "Size: 240 x 240 pixels");

    // All of the painting red: the same division, recoloured.
    const brastelin::Painting& painting = form->ThePainting();
    const std::vector<brastelin::Rect> division = LiveAreas(painting);
    Type(Find<QSpinBox>("RedSpin"), 100);
    EXPECT_EQ(LiveAreas(painting), division);
    for (int32_t n = 1; n <= painting.AreaCount; ++n) {
        if (IsLive(painting.Areas[n])) {
            EXPECT_EQ(painting.AreaColours[n], brastelin::ColourRed) << n;
        }
    }
    EXPECT_EQ(Result()->Image(), brastelin::ImageOf(painting.PaintBitmap));
}

// The share change recolours by the first type's rule whatever the type: every area red, none
// left white under the second type's cap on the coloured surface, the slots sorted by surface.
TEST_F(ParameterPanels, AShareChangeRecoloursASecondTypePaintingByTheFirstTypesRule) {
    QTest::mouseClick(Find<QRadioButton>("RBType2"), Qt::LeftButton);
    const brastelin::Painting& painting = form->ThePainting();
    ASSERT_GT(painting.AreaCount, 1);
    const std::vector<brastelin::Rect> division = LiveAreas(painting);

    Type(Find<QSpinBox>("RedSpin"), 100);

    EXPECT_EQ(painting.PaintType, 2);
    EXPECT_EQ(LiveAreas(painting), division);
    for (int32_t n = 1; n <= painting.AreaCount; ++n) {
        EXPECT_EQ(painting.AreaColours[n], brastelin::ColourRed) << n;
        if (n > 1) {
            EXPECT_GE(painting.Areas[n - 1].Width() * painting.Areas[n - 1].Height(),
                      painting.Areas[n].Width() * painting.Areas[n].Height())
                << n;
        }
    }
    EXPECT_EQ(Result()->Image(), brastelin::ImageOf(painting.PaintBitmap));
}

TEST_F(ParameterPanels, WithoutAutomaticRefreshOnlyTheButtonPaints) {
    QTest::mouseClick(Find<QWidget>("GenCtrlBtn"), Qt::LeftButton);
    QTest::mouseClick(Find<QCheckBox>("CBAuto"), Qt::LeftButton);
    ASSERT_FALSE(Find<QCheckBox>("CBAuto")->isChecked());

    QTest::keyClick(Find<QScrollBar>("GridSize"), Qt::Key_Left);
    EXPECT_TRUE(Result()->Image().isNull());

    QTest::mouseClick(Find<QPushButton>("StartBtn"), Qt::LeftButton);
    ASSERT_FALSE(Result()->Image().isNull());
    const qint64 shown = Result()->Image().cacheKey();

    QTest::keyClick(Find<QScrollBar>("WidthBar"), Qt::Key_Right);
    QTest::keyClick(Find<QSpinBox>("RedSpin"), Qt::Key_Up);
    EXPECT_EQ(Result()->Image().cacheKey(), shown);
    EXPECT_EQ(Text("Label3"), "Pen width: 5");
    EXPECT_EQ(Text("Label6"), "101%");
}

TEST_F(ParameterPanels, FitAndOneToOneSetTheResultViewZoom) {
    QTest::mouseClick(Find<QPushButton>("StartBtn"), Qt::LeftButton);
    ASSERT_TRUE(Result()->AutoFit());
    const QSize view = Result()->viewport()->size();
    EXPECT_DOUBLE_EQ(Result()->Zoom(), 100.0 * std::min(view.width(), view.height()) / 240);

    QTest::mouseClick(Find<QPushButton>("FullBtn"), Qt::LeftButton);
    EXPECT_FALSE(Result()->AutoFit());
    EXPECT_DOUBLE_EQ(Result()->Zoom(), 100);

    QTest::mouseClick(Find<QPushButton>("FitBtn"), Qt::LeftButton);
    EXPECT_TRUE(Result()->AutoFit());
    EXPECT_DOUBLE_EQ(Result()->Zoom(), 100.0 * std::min(view.width(), view.height()) / 240);
}

// A new size takes effect with the next painting; recolouring the one on show keeps its size.
TEST_F(ParameterPanels, ARecolouringAfterASizeChangeKeepsThePaintingsOwnSize) {
    QTest::mouseClick(Find<QPushButton>("StartBtn"), Qt::LeftButton);
    QTest::mouseClick(Find<QWidget>("ManualCtrlBtn"), Qt::LeftButton);
    Type(Find<QSpinBox>("HorSpin"), 480);
    ASSERT_EQ(Text("Label8"), "Size: 480 x 240 pixels");

    QTest::keyClick(Find<QSpinBox>("RedSpin"), Qt::Key_Up);
    EXPECT_EQ(form->ThePainting().PaintWidth, 240);
    EXPECT_EQ(Result()->Image(), brastelin::ImageOf(form->ThePainting().PaintBitmap));
    EXPECT_EQ(Result()->Image().size(), QSize(240, 240));

    QTest::mouseClick(Find<QPushButton>("StartBtn"), Qt::LeftButton);
    EXPECT_EQ(Result()->Image().size(), QSize(480, 240));
}

// The seed on the Shape settings panel: shown, typed, and held on to by " Keep layout".
class Seeds : public ParameterPanels {
protected:
    // Room for many layouts, so two seeds make two paintings, in the true colours rather than
    // the magenta of a settings file without keys.
    void SetUp() override {
        ParameterPanels::SetUp();
        for (int n = 1; n <= brastelin::PaletteSize; ++n) {
            const QByteArray name = "Shape" + QByteArray::number(n);
            Find<brastelin::Swatch>(name.constData())
                ->SetColour(QColor::fromRgb(brastelin::DefaultPalette[n]));
        }
        QTest::mouseClick(Find<QWidget>("ManualCtrlBtn"), Qt::LeftButton);
        Type(Find<QSpinBox>("HorSpin"), 480);
        Type(Find<QSpinBox>("VerSpin"), 480);
        QTest::mouseClick(Find<QWidget>("ShapeCtrlBtn"), Qt::LeftButton);
        Find<QScrollBar>("GridSize")->setValue(8);
    }

    void TypeSeed(const QString& text) {
        auto* seed = Find<QLineEdit>("SeedEdit");
        QTest::keyClick(seed, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(seed, Qt::Key_Delete);
        QTest::keyClicks(seed, text);
        QTest::keyClick(seed, Qt::Key_Return);
    }
    QString SeedShown() const { return Find<QLineEdit>("SeedEdit")->text(); }
    const brastelin::Painting& Painting() const { return form->ThePainting(); }
    void SetKeepLayout(bool on) { Find<QCheckBox>("CBKeepLayout")->setChecked(on); }

    // Each area's top left corner from the painting's frame, which a pen change moves by half
    // the change in pen width.
    std::vector<std::pair<int32_t, int32_t>> Division() const {
        const int32_t h = Painting().FrameRect().Left;
        std::vector<std::pair<int32_t, int32_t>> corners;
        for (const brastelin::Rect& area : LiveAreas(Painting())) {
            corners.emplace_back(area.Left - h, area.Top - h);
        }
        std::sort(corners.begin(), corners.end());
        return corners;
    }
};

TEST_F(Seeds, TheSeedShownMakesItsPaintingAgain) {
    QTest::mouseClick(Find<QPushButton>("StartBtn"), Qt::LeftButton);
    const QString first = SeedShown();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(Painting().Seed, first.toULongLong());
    EXPECT_EQ(Text("SeedLabel"), "Seed: " + first);
    const brastelin::Bitmap32 picture = Painting().PaintBitmap;

    const auto division = LiveAreas(Painting());

    QTest::mouseClick(Find<QPushButton>("StartBtn"), Qt::LeftButton);
    ASSERT_NE(SeedShown(), first);
    ASSERT_NE(LiveAreas(Painting()), division);

    TypeSeed(" " + first + " "); // as pasted
    EXPECT_EQ(SeedShown(), first);
    EXPECT_EQ(LiveAreas(Painting()), division);
    EXPECT_TRUE(Painting().PaintBitmap == picture);
    EXPECT_EQ(Find<QPushButton>("UndoBtn")->toolTip(), "Undo new painting");
}

TEST_F(Seeds, ATextThatIsNoSeedPaintsNothingAndSaysWhy) {
    TypeSeed("7");
    const brastelin::Bitmap32 picture = Painting().PaintBitmap;
    for (const char* text : {"", "seven", "-7", "18446744073709551616"}) {
        TypeSeed(QString::fromLatin1(text));
        EXPECT_TRUE(Painting().PaintBitmap == picture) << text;
        EXPECT_EQ(Painting().Seed, 7u) << text;
        EXPECT_TRUE(form->statusBar()->currentMessage().contains(
            "A seed is a whole number from 0 to 18446744073709551615"))
            << text;
    }
}

// Kept, the layout stays through a pen change, and a share change makes the painting of the
// same seed with the new shares; not kept, a pen change makes a new painting.
TEST_F(Seeds, KeepLayoutPaintsTheSameSeedAfterAParameterChange) {
    auto* pen = Find<QScrollBar>("WidthBar");
    pen->setValue(4);
    TypeSeed("31");
    const auto division = Division();
    SetKeepLayout(true);

    pen->setValue(6);
    EXPECT_EQ(SeedShown(), "31");
    EXPECT_EQ(Painting().FrameRect().Left, 3);
    EXPECT_EQ(Division(), division);

    Type(Find<QSpinBox>("RedSpin"), 40);
    EXPECT_EQ(SeedShown(), "31");
    const brastelin::Bitmap32 recoloured = Painting().PaintBitmap;
    TypeSeed("31");
    EXPECT_TRUE(Painting().PaintBitmap == recoloured);

    SetKeepLayout(false);
    pen->setValue(4);
    EXPECT_NE(SeedShown(), "31");
}

// The window and brastelin-render read the same settings file; a seed typed in the one and
// given to the other makes the same pixels.
TEST_F(WindowTest, ASeedMakesThePixelsOfTheRenderer) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const QByteArray type : {"1", "2"}) {
        SCOPED_TRACE("type " + type.toStdString());
        form.reset();
        WriteSettings("[Settings]\r\nStart defaults=0\r\nType=" + type +
                      "\r\nWidth=480\r\nHeight=320\r\nPen width=5\r\nIterations=6\r\n"
                      "Automerge=1\r\nColour 3=00C0FF\r\n");
        OpenWindow();
        QTest::mouseClick(Find<QWidget>("ShapeCtrlBtn"), Qt::LeftButton);
        auto* seed = Find<QLineEdit>("SeedEdit");
        QTest::keyClicks(seed, "482019374");
        QTest::keyClick(seed, Qt::Key_Return);
        ASSERT_EQ(form->ThePainting().Seed, 482019374u);
        const QString window = folder.filePath("window-" + type + ".bmp");
        brastelin::WriteBitmapFile(window.toStdString(), form->ThePainting().PaintBitmap);

        const QString rendered = folder.filePath("render-" + type + ".bmp");
        QProcess renderer;
        renderer.start(QStringLiteral(BRASTELIN_RENDER),
                       {"--settings", SettingsFile(), "--seed", "482019374", "--bmp", rendered});
        ASSERT_TRUE(renderer.waitForFinished(60000));
        ASSERT_EQ(renderer.exitCode(), 0) << renderer.readAllStandardError().toStdString();
        QFile windowFile(window);
        QFile renderedFile(rendered);
        ASSERT_TRUE(windowFile.open(QIODevice::ReadOnly) && renderedFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(windowFile.readAll(), renderedFile.readAll());
    }
}
