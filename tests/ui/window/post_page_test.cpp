// The editor on the Post-process page, driven with the mouse and the keyboard.
#include "export/bitmap_image.h"
#include "persistence/project_data.h"
#include "persistence/project_writer.h"
#include "tests/ui/window/window_fixture.h"
#include "ui/widgets/image_view.h"
#include "ui/widgets/swatch.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>

using brastelin::ImageView;
using brastelin::Painting;
using brastelin::Rect;

namespace {

// Slot whose rectangle is largest, so points near its centre stay inside at any zoom.
int32_t LargestArea(const Painting& p) {
    int32_t best = 0;
    int64_t bestSurface = -1;
    for (int32_t n = 1; n <= p.AreaCount; ++n) {
        const Rect& a = p.Areas[n];
        const int64_t surface = IsLive(a) ? int64_t{a.Width()} * a.Height() : -1;
        if (surface > bestSurface) {
            best = n;
            bestSurface = surface;
        }
    }
    return best;
}

QPoint Centre(const Rect& a) {
    return {(a.Left + a.Right) / 2, (a.Top + a.Bottom) / 2};
}

} // namespace

class Editor : public WindowTest {
protected:
    void SetUp() override {
        // A small painting with few, large areas, shown enlarged in the Post view, in the
        // colours of a fresh install.
        WriteSettings(
            "[Settings]\r\nStart defaults=0\r\nWidth=320\r\nHeight=240\r\nColour 1=0000FF\r\n"
            "Colour 2=FF0000\r\nColour 3=00FFFF\r\nColour 4=FFFFFF\r\n"
            "Colour 5=000000\r\nColour 6=000000\r\n");
        OpenWindow();
        QTest::mouseClick(Find<QPushButton>("StartBtn"), Qt::LeftButton);
        ASSERT_GT(painting().AreaCount, 1);
        ShowPostPage();
    }

    const Painting& painting() const { return form->ThePainting(); }
    ImageView* Post() const { return Find<ImageView>("PostView"); }
    ImageView* Result() const { return Find<ImageView>("ResultView"); }
    QTabWidget* Pages() const { return Find<QTabWidget>("PageControl1"); }

    void ShowPostPage() {
        Pages()->setCurrentIndex(1);
        QCoreApplication::processEvents();
    }

    void Press(QPoint bitmap, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mousePress(Post()->viewport(), Qt::LeftButton, modifiers, PostViewPoint(bitmap));
    }
    void Release(QPoint bitmap) {
        QTest::mouseRelease(Post()->viewport(), Qt::LeftButton, {}, PostViewPoint(bitmap));
    }

    // Two live slots where the second lies right of or below the first along a whole side.
    std::pair<int32_t, int32_t> Neighbours() const {
        const Painting& p = painting();
        for (int32_t a = 1; a <= p.AreaCount; ++a) {
            for (int32_t b = 1; b <= p.AreaCount; ++b) {
                const Rect& A = p.Areas[a];
                const Rect& B = p.Areas[b];
                const bool right = A.Right == B.Left && A.Top == B.Top && A.Bottom == B.Bottom;
                const bool below = A.Bottom == B.Top && A.Left == B.Left && A.Right == B.Right;
                if (a != b && IsLive(A) && IsLive(B) && (right || below)) {
                    return {a, b};
                }
            }
        }
        return {0, 0};
    }
};

// The strips under the views differ in their controls but not in height, so the painting sits
// in the same place on either tab and one reduced picture serves both views.
TEST_F(Editor, TheResultAndPostViewsAreTheSameSize) {
    EXPECT_EQ(Post()->viewport()->size(), Result()->viewport()->size());
    EXPECT_DOUBLE_EQ(Post()->Zoom(), Result()->Zoom());
}

TEST_F(Editor, APressAtHalfZoomAddressesTheBitmapPixelBehindIt) {
    Post()->SetZoom(50);
    const QPoint offset = Post()->ImageOffset();
    QTest::mouseMove(Post()->viewport(), offset + QPoint(50, 50));
    EXPECT_EQ(Text("Label0"), "Position: 100, 100");
    EXPECT_FALSE(Find<QLabel>("Label0")->isVisible());
}

TEST_F(Editor, RecolourPaintsOnPressInTheChosenPaletteColourAndLeavesTheResultView) {
    // A copy: until the first edit the view shows the painting's own pixels.
    const QImage shown = Result()->Image().copy();
    QTest::mouseClick(Find<QWidget>("Shape11"), Qt::LeftButton); // black
    EXPECT_EQ(Find<QWidget>("Shape0")->x(), Find<QWidget>("Shape11")->x() - 2);
    const int32_t slot = LargestArea(painting());
    const QPoint centre = Centre(painting().Areas[slot]);
    Press(centre);
    EXPECT_EQ(painting().AreaColours[slot], brastelin::ColourBlack);
    EXPECT_EQ(painting().PaintBitmap.Pixel(centre.x(), centre.y()),
              painting().Palette[brastelin::ColourBlack]);
    EXPECT_EQ(Post()->Image().pixel(centre), painting().Palette[brastelin::ColourBlack]);
    EXPECT_EQ(Result()->Image(), shown);

    // "Copy" brings the edit to the Result view, as a picture of its own.
    QTest::mouseClick(Find<QPushButton>("CopyBtn"), Qt::LeftButton);
    EXPECT_EQ(Result()->Image(), brastelin::ImageOf(painting().PaintBitmap));
    QTest::mouseClick(Find<QWidget>("Shape7"), Qt::LeftButton); // white
    Press(centre);
    EXPECT_NE(Result()->Image(), brastelin::ImageOf(painting().PaintBitmap));
}

TEST_F(Editor, MergeJoinsOnReleaseOnly) {
    QTest::mouseClick(Find<QRadioButton>("RBMerge"), Qt::LeftButton);
    EXPECT_FALSE(Find<QWidget>("ColorPanel")->isVisible());
    const auto [a, b] = Neighbours();
    ASSERT_NE(a, 0) << "the painting has no two areas that share a whole side";
    const Rect first = painting().Areas[a];
    const Rect second = painting().Areas[b];
    const int32_t colour = painting().AreaColours[a];

    Press(Centre(first));
    EXPECT_EQ(painting().Areas[a], first);
    Release(Centre(second));
    EXPECT_EQ(painting().Areas[a], (Rect{first.Left, first.Top, second.Right, second.Bottom}));
    EXPECT_EQ(painting().Areas[b], brastelin::EmptyArea);
    // The line between them takes the colour of the area where the drag started.
    const QPoint line = first.Right == second.Left ? QPoint(second.Left, Centre(second).y())
                                                   : QPoint(Centre(second).x(), second.Top);
    EXPECT_EQ(painting().PaintBitmap.Pixel(line.x(), line.y()), painting().Palette[colour]);
}

TEST_F(Editor, CutOnPressAcrossOrWithCtrlDownAndTheCursorFollowsCtrl) {
    QTest::mouseClick(Find<QRadioButton>("RBCut"), Qt::LeftButton);
    EXPECT_EQ(Post()->cursor().shape(), Qt::SplitVCursor);
    QTest::keyPress(form.get(), Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(Post()->cursor().shape(), Qt::SplitHCursor);
    QTest::keyRelease(form.get(), Qt::Key_Control, Qt::NoModifier);
    EXPECT_EQ(Post()->cursor().shape(), Qt::SplitVCursor);

    for (const bool ctrl : {false, true}) {
        const int32_t slot = LargestArea(painting());
        const Rect before = painting().Areas[slot];
        const int32_t count = painting().AreaCount;
        const QPoint centre = Centre(before);
        Press(centre, ctrl ? Qt::ControlModifier : Qt::NoModifier);
        Release(centre);
        ASSERT_EQ(painting().AreaCount, count + 1);
        const Rect kept = painting().Areas[slot];
        const Rect appended = painting().Areas[count + 1];
        if (ctrl) {
            EXPECT_EQ(kept.Right, appended.Left);
            EXPECT_EQ(kept.Top, before.Top);
            EXPECT_EQ(kept.Bottom, before.Bottom);
            EXPECT_NEAR(kept.Right, centre.x(), 1);
        } else {
            EXPECT_EQ(kept.Bottom, appended.Top);
            EXPECT_EQ(kept.Left, before.Left);
            EXPECT_EQ(kept.Right, before.Right);
            EXPECT_NEAR(kept.Bottom, centre.y(), 1);
        }
    }

    // Keys leave the cursor alone in the other modes.
    QTest::mouseClick(Find<QRadioButton>("RBRecolor"), Qt::LeftButton);
    QTest::keyPress(form.get(), Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(Post()->cursor().shape(), Qt::BitmapCursor);
    QTest::keyRelease(form.get(), Qt::Key_Control, Qt::NoModifier);
}

TEST_F(Editor, UndoWithTheButtonAndCtrlZFromAnyTabAndAnyControl) {
    const brastelin::Bitmap32 original = painting().PaintBitmap;
    const int32_t slot = LargestArea(painting());
    const QPoint centre = Centre(painting().Areas[slot]);
    for (const char* swatch : {"Shape11", "Shape9", "Shape8"}) {
        QTest::mouseClick(Find<QWidget>(swatch), Qt::LeftButton);
        Press(centre);
    }
    QTest::mouseClick(Find<QPushButton>("UndoBtn"), Qt::LeftButton);
    EXPECT_EQ(painting().AreaColours[slot], brastelin::ColourBlue);

    // From the Result tab, with the focus in a spin edit whose own undo would take the key.
    Pages()->setCurrentIndex(0);
    const QImage shown = Result()->Image();
    auto* spin = Find<QSpinBox>("RedSpin");
    const int share = spin->value();
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(spin, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(painting().PaintBitmap == original);
    EXPECT_EQ(Post()->Image(), brastelin::ImageOf(original));
    EXPECT_EQ(Result()->Image(), shown);
    EXPECT_EQ(spin->value(), share);

    // An empty history: nothing changes.
    QTest::keyClick(spin, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(painting().PaintBitmap == original);
}

TEST_F(Editor, ColouringTheWholePaintingAgainEmptiesTheHistory) {
    QTest::mouseClick(Find<QWidget>("Shape11"), Qt::LeftButton);
    Press(Centre(painting().Areas[LargestArea(painting())]));
    // A share change sorts and renumbers the slots the entry names.
    Type(Find<QSpinBox>("RedSpin"), 30);
    const brastelin::Bitmap32 recoloured = painting().PaintBitmap;
    QTest::mouseClick(Find<QPushButton>("UndoBtn"), Qt::LeftButton);
    EXPECT_TRUE(painting().PaintBitmap == recoloured);
}

TEST_F(Editor, ANewPaletteColourIsWhatTheRedSwatchPaintsThoughTheSwatchStaysRed) {
    const QColor chosen(10, 200, 30);
    form->SetColourDialogRunner([&](QColorDialog&) { return chosen; });
    Pages()->setCurrentIndex(0);
    QTest::mouseClick(Find<QWidget>("Shape1"), Qt::LeftButton);
    EXPECT_EQ(painting().Palette[brastelin::ColourRed], chosen.rgb());

    ShowPostPage();
    QTest::mouseClick(Find<QWidget>("Shape10"), Qt::LeftButton);
    const int32_t slot = LargestArea(painting());
    const QPoint centre = Centre(painting().Areas[slot]);
    Press(centre);
    EXPECT_EQ(painting().PaintBitmap.Pixel(centre.x(), centre.y()), chosen.rgb());
    EXPECT_EQ(Find<brastelin::Swatch>("Shape10")->Colour(), QColor(Qt::red));
}

TEST_F(Editor, ACutOnAFullAreaTableIsRefusedAndTheStatusBarSaysWhy) {
    // A project of exactly as many areas as the table holds: 220 x 100 cells of 10 pixels.
    brastelin::ProjectData project = brastelin::ProjectDataOf(painting(), {});
    project.Width = 2200;
    project.Height = 1000;
    project.PenWidth = 2;
    project.Areas.clear();
    for (int32_t row = 0; row < 100; ++row) {
        for (int32_t column = 0; column < 220; ++column) {
            const Rect cell{column * 10, row * 10, column * 10 + 10, row * 10 + 10};
            project.Areas.push_back(brastelin::ProjectArea{cell, 100, brastelin::ColourWhite});
        }
    }
    ASSERT_EQ(static_cast<int32_t>(project.Areas.size()), brastelin::MaxAreas);
    const QString file = QDir::temp().filePath("full-table.xml");
    brastelin::WriteProjectFile(file.toStdString(), project);
    fileAnswer = file;
    ClickMenu("Read2");
    ASSERT_EQ(painting().AreaCount, brastelin::MaxAreas);

    ShowPostPage();
    QTest::mouseClick(Find<QRadioButton>("RBCut"), Qt::LeftButton);
    const brastelin::Bitmap32 before = painting().PaintBitmap;
    Press(QPoint(1105, 505));
    EXPECT_EQ(painting().AreaCount, brastelin::MaxAreas);
    EXPECT_TRUE(painting().PaintBitmap == before);
    EXPECT_TRUE(form->statusBar()->currentMessage().contains("22000"))
        << form->statusBar()->currentMessage().toStdString();
}

TEST_F(Editor, DraggingTheResultViewPansAtOneToOneAndNotWhileFitted) {
    Type(Find<QSpinBox>("HorSpin"), 1600);
    Type(Find<QSpinBox>("VerSpin"), 1200);
    QTest::mouseClick(Find<QPushButton>("StartBtn"), Qt::LeftButton);
    QWidget* port = Result()->viewport();
    const auto drag = [&] {
        QTest::mousePress(port, Qt::LeftButton, {}, QPoint(200, 150));
        QTest::mouseMove(port, QPoint(150, 110));
        QTest::mouseRelease(port, Qt::LeftButton, {}, QPoint(150, 110));
    };
    drag();
    EXPECT_EQ(Result()->ScrollPosition(), QPoint(0, 0));

    QTest::mouseClick(Find<QPushButton>("FullBtn"), Qt::LeftButton);
    drag();
    EXPECT_EQ(Result()->ScrollPosition(), QPoint(50, 40));
    // Moving without a button held after the release pans no more.
    QTest::mouseMove(port, QPoint(10, 10));
    EXPECT_EQ(Result()->ScrollPosition(), QPoint(50, 40));
}
