#include "export/bitmap_image.h"
#include "tests/ui/window/window_fixture.h"
#include "ui/widgets/image_view.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <algorithm>
#include <tuple>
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
