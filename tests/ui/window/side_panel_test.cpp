#include "tests/ui/window/window_fixture.h"
#include "ui/widgets/floating_window.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

using brastelin::FloatingWindow;

namespace {

QList<FloatingWindow*> OpenPanelWindows(const QWidget& form) {
    QList<FloatingWindow*> open;
    for (FloatingWindow* window : form.findChildren<FloatingWindow*>()) {
        if (window->isVisible()) {
            open.append(window);
        }
    }
    return open;
}

void FreeClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST_F(WindowTest, OnePanelWindowShowsOnePanelAtATime) {
    auto* quick = Find<QWidget>("QuickPanel");
    auto* manual = Find<QWidget>("ManualPanel");

    QTest::mouseClick(Find<QWidget>("SizeCtrlBtn"), Qt::LeftButton);
    ASSERT_EQ(OpenPanelWindows(*form).size(), 1);
    FloatingWindow* window = OpenPanelWindows(*form).front();
    EXPECT_EQ(window->windowTitle(), "Quick size");
    EXPECT_EQ(quick->parentWidget(), window);
    EXPECT_EQ(window->size(), quick->size());

    // The same button again docks the panel home and back in, in the same window.
    QTest::mouseClick(Find<QWidget>("SizeCtrlBtn"), Qt::LeftButton);
    ASSERT_EQ(OpenPanelWindows(*form), QList<FloatingWindow*>{window});
    EXPECT_EQ(quick->parentWidget(), window);

    const QPoint place = window->pos();
    QTest::mouseClick(Find<QWidget>("ManualCtrlBtn"), Qt::LeftButton);
    ASSERT_EQ(OpenPanelWindows(*form), QList<FloatingWindow*>{window});
    EXPECT_EQ(window->windowTitle(), "Manual size");
    EXPECT_EQ(manual->parentWidget(), window);
    EXPECT_EQ(window->size(), manual->size());
    EXPECT_EQ(window->pos(), place);
    EXPECT_EQ(quick->parentWidget(), Find<QWidget>("TabHidden"));

    form->findChild<QAction*>("ZerpCtrlBtn")->trigger();
    EXPECT_EQ(window->windowTitle(), "Zerp Brastelin");
    EXPECT_EQ(Find<QWidget>("ZerpPanel")->parentWidget(), window);
    EXPECT_EQ(manual->parentWidget(), Find<QWidget>("TabOptions"));
}

TEST_F(WindowTest, AClosedPanelWindowIsReplacedByANewOne) {
    QTest::mouseClick(Find<QWidget>("ShapeCtrlBtn"), Qt::LeftButton);
    QPointer<FloatingWindow> first = OpenPanelWindows(*form).front();
    auto* shape = Find<QWidget>("ShapePanel");

    first->close();
    FreeClosedWindows();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(OpenPanelWindows(*form).isEmpty());
    // The panel outlives its window.
    EXPECT_EQ(shape->parentWidget(), Find<QWidget>("TabHidden"));

    QTest::mouseClick(Find<QWidget>("GenCtrlBtn"), Qt::LeftButton);
    ASSERT_EQ(OpenPanelWindows(*form).size(), 1);
    FloatingWindow* second = OpenPanelWindows(*form).front();
    EXPECT_EQ(second->windowTitle(), "General options");
    EXPECT_EQ(Find<QWidget>("GenPanel")->parentWidget(), second);

    // The closed window's panel can be floated again.
    QTest::mouseClick(Find<QWidget>("ShapeCtrlBtn"), Qt::LeftButton);
    EXPECT_EQ(OpenPanelWindows(*form), QList<FloatingWindow*>{second});
    EXPECT_EQ(shape->parentWidget(), second);
}

// Beside the main window, the panel leaves the painting in sight: on its right, or on its left
// where the screen has no room on the right.
TEST_F(WindowTest, APanelWindowOpensBesideThePainting) {
    const QRect screen = form->screen()->availableGeometry();
    const int mainWidth = form->frameGeometry().width();
    const struct {
        int mainWindowLeft;
        bool right;
    } cases[] = {{20, true}, {screen.right() + 1 - mainWidth, false}};
    for (const auto& c : cases) {
        form.reset();
        WriteSettings("");
        OpenWindow();
        form->move(c.mainWindowLeft, 30);
        QTest::mouseClick(Find<QWidget>("ShapeCtrlBtn"), Qt::LeftButton);
        const QRect panel = OpenPanelWindows(*form).front()->frameGeometry();
        const QRect main = form->frameGeometry();
        EXPECT_FALSE(panel.intersects(main)) << c.right;
        EXPECT_EQ(panel.left() > main.right(), c.right);
        EXPECT_EQ(panel.top(), main.top());
        EXPECT_TRUE(screen.contains(panel));
    }
}

TEST_F(WindowTest, APanelWindowReopensWhereItWasPutAndStaysOnTheScreen) {
    QTest::mouseClick(Find<QWidget>("SizeCtrlBtn"), Qt::LeftButton);
    FloatingWindow* first = OpenPanelWindows(*form).front();
    first->move(40, 50);
    first->close();
    FreeClosedWindows();

    // Each panel has its own place: one not yet put anywhere opens beside the painting.
    QTest::mouseClick(Find<QWidget>("ManualCtrlBtn"), Qt::LeftButton);
    FloatingWindow* manual = OpenPanelWindows(*form).front();
    EXPECT_GT(manual->pos().x(), form->frameGeometry().right());
    manual->close();
    FreeClosedWindows();

    QTest::mouseClick(Find<QWidget>("SizeCtrlBtn"), Qt::LeftButton);
    FloatingWindow* second = OpenPanelWindows(*form).front();
    EXPECT_EQ(second->pos(), QPoint(40, 50));

    // Put near the right edge, the wide Zerp panel is moved back onto the screen.
    const QRect screen = second->screen()->availableGeometry();
    second->move(screen.right() - 100, 50);
    form->findChild<QAction*>("ZerpCtrlBtn")->trigger();
    EXPECT_TRUE(screen.contains(second->frameGeometry()))
        << second->frameGeometry().x() << " + " << second->frameGeometry().width();
}

// A window that stays on top of all others would cover the program's own message boxes and
// dialogs; the panel window stays above the main window only, as its transient.
TEST_F(WindowTest, APanelWindowStaysAboveTheMainWindowButBelowItsDialogs) {
    QTest::mouseClick(Find<QWidget>("GenCtrlBtn"), Qt::LeftButton);
    FloatingWindow* window = OpenPanelWindows(*form).front();
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window->windowType(), Qt::Tool);
    EXPECT_EQ(window->windowHandle()->transientParent(), form->windowHandle());

    // A message box raised meanwhile belongs to the program's windows and is modal over them.
    bool checked = false;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&checked, this, window] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        EXPECT_FALSE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QWindow* owner = box->windowHandle()->transientParent();
        EXPECT_TRUE(owner == form->windowHandle() || owner == window->windowHandle());
        EXPECT_TRUE(window->isVisible());
        checked = true;
        box->accept();
    });
    watch.start();
    ClickMenu("Save1"); // nothing to save yet: a message box
    EXPECT_TRUE(checked);
}
