// The editor on the Post-process page, driven with the mouse and the keyboard.
#include "editor/area_edits.h"
#include "editor/view_mapping.h"
#include "export/bitmap_image.h"
#include "persistence/project_data.h"
#include "persistence/project_writer.h"
#include "tests/ui/message_box_answerer.h"
#include "tests/ui/window/window_fixture.h"
#include "ui/support/skins.h"
#include "ui/widgets/image_view.h"
#include "ui/widgets/swatch.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <optional>
#include <vector>

using brastelin::BitmapPoint;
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
        // colours of a fresh install. So few areas leave some seeds the same picture: the
        // series of seeds is the fixed one, for paintings that are the same on every run.
        WriteSettings("[Settings]\r\nStart defaults=0\r\nRandomise=0\r\nWidth=320\r\nHeight=240\r\n"
                      "Colour 1=0000FF\r\n"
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

// The painting as the user sees it and as its project would hold it.
struct Shown {
    std::vector<Rect> Areas;
    std::vector<int32_t> AreaColours;
    brastelin::PaletteColours Palette;
    QImage Picture;

    explicit Shown(const Painting& p)
        : Areas(p.Areas.begin(), p.Areas.begin() + p.AreaCount + 1),
          AreaColours(p.AreaColours.begin(), p.AreaColours.begin() + p.AreaCount + 1),
          Palette(p.Palette), Picture(brastelin::ImageOf(p.PaintBitmap)) {}
    bool operator==(const Shown&) const = default;
};

TEST_F(Editor, AnEditComesBackWithUndoAfterAShareChangeAndGoesAgainWithRedo) {
    QTest::mouseClick(Find<QWidget>("Shape11"), Qt::LeftButton); // black
    const int32_t slot = LargestArea(painting());
    Press(Centre(painting().Areas[slot]));
    ASSERT_EQ(painting().AreaColours[slot], brastelin::ColourBlack);
    const Shown edited(painting());
    auto* undo = Find<QPushButton>("UndoBtn");
    auto* redo = Find<QPushButton>("RedoBtn");
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->toolTip(), "Undo recolour");
    EXPECT_FALSE(redo->isEnabled());

    // One click on the arrow of the red share colours the painting anew.
    Pages()->setCurrentIndex(0);
    QTest::keyClick(Find<QSpinBox>("RedSpin"), Qt::Key_Up);
    const Shown recoloured(painting());
    ASSERT_FALSE(recoloured == edited);
    EXPECT_EQ(undo->toolTip(), "Undo new colours");

    QTest::mouseClick(undo, Qt::LeftButton);
    EXPECT_TRUE(Shown(painting()) == edited);
    EXPECT_EQ(Result()->Image(), edited.Picture);
    EXPECT_EQ(Post()->Image(), edited.Picture);
    EXPECT_EQ(Find<QSpinBox>("RedSpin")->value(), 10) << "the share comes back with it";
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_EQ(redo->toolTip(), "Redo new colours");

    QTest::mouseClick(undo, Qt::LeftButton);
    EXPECT_EQ(painting().AreaColours[slot], brastelin::ColourRed);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->toolTip(), "Nothing to undo");

    // Both keys of Redo, from any control.
    QTest::keyClick(Find<QSpinBox>("RedSpin"), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Shown(painting()) == edited);
    QTest::keyClick(Find<QSpinBox>("RedSpin"), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(Shown(painting()) == recoloured);
    EXPECT_EQ(Find<QSpinBox>("RedSpin")->value(), 11);
    EXPECT_FALSE(redo->isEnabled());
}

TEST_F(Editor, TwoNewPaintingsUndoneGiveTheFirstBackPixelForPixel) {
    Pages()->setCurrentIndex(0);
    const Shown first(painting());
    QTest::keyClick(form.get(), Qt::Key_F5);
    const Shown second(painting());
    QTest::keyClick(form.get(), Qt::Key_F5);
    ASSERT_FALSE(Shown(painting()) == second);
    EXPECT_EQ(Find<QPushButton>("UndoBtn")->toolTip(), "Undo new painting");

    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Shown(painting()) == second);
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Shown(painting()) == first);
    EXPECT_EQ(Result()->Image(), first.Picture);
    EXPECT_EQ(Post()->Image(), first.Picture);
    EXPECT_EQ(Find<QPushButton>("RedoBtn")->toolTip(), "Redo new painting");
    QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(Shown(painting()) == second);
}

TEST_F(Editor, APaintingBroughtBackBringsItsParametersToTheControls) {
    auto* pen = Find<QScrollBar>("WidthBar");
    const int first = pen->value();
    const Shown before(painting());
    pen->setValue(first + 3); // a new painting, with automatic refresh
    ASSERT_EQ(Find<QPushButton>("UndoBtn")->toolTip(), "Undo new painting");
    // An option is the user's, not the painting's: it stays as set.
    auto* grid = Find<QCheckBox>("CBGrid");
    grid->setChecked(!grid->isChecked());
    const bool option = grid->isChecked();
    QTest::mouseClick(Find<QPushButton>("UndoBtn"), Qt::LeftButton);
    EXPECT_TRUE(Shown(painting()) == before);
    EXPECT_EQ(pen->value(), first);
    EXPECT_EQ(grid->isChecked(), option);
}

// Dragged, a bar paints at every position it passes; the drag is one step of the history.
TEST_F(Editor, ADragOfABarIsOneStep) {
    Pages()->setCurrentIndex(0);
    const Shown before(painting());
    auto* grid = Find<QScrollBar>("GridSize");
    const int first = grid->value();
    const auto drag = [grid](int to) {
        grid->setSliderDown(true);
        for (int value = grid->value() + 1; value <= to; ++value) {
            grid->setValue(value);
        }
        grid->setSliderDown(false);
    };
    drag(first + 4);
    const Shown dragged(painting());
    drag(first + 6);
    ASSERT_FALSE(Shown(painting()) == dragged);

    QTest::mouseClick(Find<QPushButton>("UndoBtn"), Qt::LeftButton);
    EXPECT_TRUE(Shown(painting()) == dragged);
    EXPECT_EQ(grid->value(), first + 4);
    QTest::mouseClick(Find<QPushButton>("UndoBtn"), Qt::LeftButton);
    EXPECT_TRUE(Shown(painting()) == before);
    EXPECT_EQ(grid->value(), first);
    EXPECT_FALSE(Find<QPushButton>("UndoBtn")->isEnabled());
}

TEST_F(Editor, EditsThatCannotBeMadeSayWhyAndMakeNoStep) {
    const int32_t slot = LargestArea(painting());
    const Rect area = painting().Areas[slot];
    const Shown before(painting());
    // An area that shares no whole side with the largest.
    QPoint apart;
    for (int32_t n = 1; n <= painting().AreaCount && apart.isNull(); ++n) {
        const Rect& other = painting().Areas[n];
        const bool column = other.Left == area.Left && other.Right == area.Right;
        const bool row = other.Top == area.Top && other.Bottom == area.Bottom;
        if (n != slot && IsLive(other) && !column && !row) {
            apart = Centre(other);
        }
    }
    ASSERT_FALSE(apart.isNull());
    struct Case {
        const char* mode;
        QPoint press, release;
        const char* says;
    };
    const Case cases[] = {
        {"RBRecolor", Centre(area), Centre(area), "has that colour already"},
        {"RBRecolor", QPoint(area.Left, Centre(area).y()), QPoint(), "on a line"},
        {"RBCut", QPoint(Centre(area).x(), area.Top), QPoint(), "on a line"},
        {"RBMerge", Centre(area), Centre(area) + QPoint(1, 1), "press in one area and release"},
        {"RBMerge", Centre(area), apart, "whole side"},
    };
    QTest::mouseClick(Find<QWidget>("Shape10"), Qt::LeftButton); // red, the largest area's
    ASSERT_EQ(painting().AreaColours[slot], brastelin::ColourRed);
    for (const Case& c : cases) {
        QTest::mouseClick(Find<QRadioButton>(c.mode), Qt::LeftButton);
        Press(c.press);
        Release(c.release.isNull() ? c.press : c.release);
        EXPECT_TRUE(form->statusBar()->currentMessage().contains(c.says))
            << c.mode << ": " << form->statusBar()->currentMessage().toStdString();
        EXPECT_TRUE(Shown(painting()) == before) << c.mode << " " << c.says;
        EXPECT_FALSE(Find<QPushButton>("UndoBtn")->isEnabled()) << c.mode << " " << c.says;
    }
}

// Every swatch of the post-process palette shows the colour a click with it chosen paints.
TEST_F(Editor, TheEditorsSwatchesShowThePaletteTheyPaintWithInEverySkin) {
    const QColor first = Find<brastelin::Swatch>("Shape10")->Colour();
    const QColor chosen(0xB4, 0, 0);
    form->SetColourDialogRunner([&](QColorDialog&) { return chosen; });
    Pages()->setCurrentIndex(0);
    QTest::mouseClick(Find<QWidget>("Shape1"), Qt::LeftButton);
    ASSERT_EQ(painting().Palette[brastelin::ColourRed], chosen.rgb());

    ShowPostPage();
    auto* red = Find<brastelin::Swatch>("Shape10");
    QTest::mouseClick(Find<QWidget>("Shape11"), Qt::LeftButton);
    const int32_t slot = LargestArea(painting());
    const QPoint centre = Centre(painting().Areas[slot]);
    Press(centre); // black first, so the red click is a change
    QTest::mouseClick(red, Qt::LeftButton);
    Press(centre);
    EXPECT_EQ(painting().PaintBitmap.Pixel(centre.x(), centre.y()), chosen.rgb());
    EXPECT_EQ(red->Colour(), chosen);

    const std::pair<const char*, int32_t> swatches[] = {{"Shape10", brastelin::ColourRed},
                                                        {"Shape9", brastelin::ColourBlue},
                                                        {"Shape8", brastelin::ColourYellow},
                                                        {"Shape7", brastelin::ColourWhite},
                                                        {"Shape11", brastelin::ColourBlack}};
    for (int32_t skin = 0; skin < brastelin::SkinCount; ++skin) {
        brastelin::ApplySkin(skin);
        for (const auto& [name, colour] : swatches) {
            const QImage seen = Find<brastelin::Swatch>(name)->grab().toImage();
            EXPECT_EQ(seen.pixel(seen.rect().center()), painting().Palette[colour])
                << "skin " << skin << ", " << name;
        }
    }
    brastelin::ApplySkin(0);

    // Undone, the colouring takes its palette along, in both palettes.
    for (int step = 0; step < 3; ++step) { // the red click, the black click, the new colours
        QTest::mouseClick(Find<QPushButton>("UndoBtn"), Qt::LeftButton);
    }
    EXPECT_EQ(red->Colour(), first);
    EXPECT_EQ(Find<brastelin::Swatch>("Shape1")->Colour(), first);
}

// Leaving asks only while edits would be lost: after an edit that no project or picture holds.
TEST_F(Editor, LeavingAsksOnlyWhileEditsAreUnsaved) {
    const QString project = QDir::temp().filePath("unsaved-edits.xml");
    QFile::remove(project);
    const QString blocked = QDir::temp().filePath("unsaved-edits.xml/in-a-file.xml");
    struct Case {
        const char* name;
        bool edit;
        const char* answer; // the button pressed; none when nothing may ask
        std::optional<QString> file;
        bool closes;
        int boxes; // the question, and the report of a failed save
    };
    const Case cases[] = {
        {"no edit", false, nullptr, std::nullopt, true, 0},
        {"cancelled", true, "Cancel", std::nullopt, false, 1},
        {"discarded", true, "Discard", std::nullopt, true, 1},
        {"save cancelled", true, "Save project…", std::nullopt, false, 1},
        {"saved", true, "Save project…", project, true, 1},
        {"save failed", true, "Save project…", blocked, false, 2},
    };
    const auto edit = [this] {
        QTest::mouseClick(Find<QWidget>("Shape11"), Qt::LeftButton);
        Press(Centre(painting().Areas[LargestArea(painting())]));
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.edit) {
            edit();
        }
        fileAnswer = c.file;
        MessageBoxAnswerer answerer(c.answer ? QString::fromUtf8(c.answer) : QString());
        EXPECT_EQ(form->close(), c.closes) << c.name;
        EXPECT_EQ(answerer.texts.size(), c.boxes) << c.name;
    }
    EXPECT_TRUE(QFile::exists(project));

    // Saved as a picture, the edits ask nothing.
    SetUp();
    edit();
    fileAnswer = QDir::temp().filePath("unsaved-edits.bmp");
    ClickMenu("Save1");
    MessageBoxAnswerer answerer;
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(answerer.texts.isEmpty());
}

// The Post view zooms and pans as the Result view does, and a click at any zoom edits the area
// under the pointer.
TEST_F(Editor, ThePostViewZoomsAndPansAndEditsWhereverItShows) {
    const double fitted = Post()->Zoom();
    QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(Post()->Zoom(), brastelin::NextZoomStep(fitted, true));
    EXPECT_DOUBLE_EQ(Result()->Zoom(), fitted) << "the keys zoom the view in front";
    QTest::keyClick(form.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(Post()->Zoom(), brastelin::NextZoomStep(Post()->Zoom() + 1, false));
    EXPECT_EQ(Text("ZoomLabel"), QString::number(qRound(Post()->Zoom())) + '%');

    QTest::mouseClick(Find<QPushButton>("FullBtn"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(Post()->Zoom(), 100);
    Post()->SetZoom(400);
    // The middle button drags the picture; it edits nothing.
    const brastelin::Bitmap32 before = painting().PaintBitmap;
    QWidget* port = Post()->viewport();
    QTest::mousePress(port, Qt::MiddleButton, {}, QPoint(200, 150));
    QTest::mouseMove(port, QPoint(120, 100));
    QTest::mouseRelease(port, Qt::MiddleButton, {}, QPoint(120, 100));
    EXPECT_EQ(Post()->ScrollPosition(), QPoint(80, 50));
    EXPECT_TRUE(painting().PaintBitmap == before);

    // The area under a point inside the view, scrolled and enlarged, not on a line.
    QTest::mouseClick(Find<QWidget>("Shape11"), Qt::LeftButton);
    QPoint point;
    int32_t slot = 0;
    for (int y = 100; slot == 0 && y < 200; y += 5) {
        for (int x = 100; slot == 0 && x < 300; x += 7) {
            const QPoint offset = Post()->ImageOffset();
            const BitmapPoint under =
                brastelin::ViewToBitmap(x, y, offset.x(), offset.y(), 400, 400);
            slot = brastelin::AreaAt(painting(), under.X, under.Y);
            point = QPoint(x, y);
        }
    }
    ASSERT_NE(slot, 0);
    const bool black = painting().AreaColours[slot] == brastelin::ColourBlack;
    if (black) {
        QTest::mouseClick(Find<QWidget>("Shape7"), Qt::LeftButton);
    }
    QTest::mouseClick(port, Qt::LeftButton, {}, point);
    EXPECT_EQ(painting().AreaColours[slot],
              black ? brastelin::ColourWhite : brastelin::ColourBlack);

    QTest::mouseClick(Find<QPushButton>("FitBtn"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(Post()->Zoom(), fitted);
}

// Copy shows the edited picture on the Result page and puts it on the clipboard, as Ctrl+C
// does on the Post-process page alone.
TEST_F(Editor, CopyPutsTheEditedPictureOnTheClipboard) {
    QTest::mouseClick(Find<QWidget>("Shape11"), Qt::LeftButton);
    Press(Centre(painting().Areas[LargestArea(painting())]));
    const QImage edited = brastelin::ImageOf(painting().PaintBitmap);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), edited);
    EXPECT_EQ(Result()->Image(), edited);

    QGuiApplication::clipboard()->clear();
    Pages()->setCurrentIndex(0);
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
    ShowPostPage();
    QTest::mouseClick(Find<QPushButton>("CopyBtn"), Qt::LeftButton);
    // Its own copy: a later edit leaves it as it was.
    QTest::mouseClick(Find<QWidget>("Shape9"), Qt::LeftButton);
    Press(Centre(painting().Areas[LargestArea(painting())]));
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), edited);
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
