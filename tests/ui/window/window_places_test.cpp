// Where the windows stand: where the user left them, and always within the screen.
#include "tests/ui/window/window_fixture.h"
#include "ui/widgets/floating_window.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

using brastelin::FloatingWindow;

namespace {

FloatingWindow* PanelWindow(const QWidget& form) {
    for (FloatingWindow* window : form.findChildren<FloatingWindow*>()) {
        if (window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

} // namespace

class WindowPlaceTest : public WindowTest {
protected:
    void Restart() {
        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form.reset();
        OpenWindow();
    }

    QRect Screen() const { return form->screen()->availableGeometry(); }
};

TEST_F(WindowPlaceTest, TheWindowAndEachPanelOpenWhereTheyWereLeft) {
    form->move(100, 60);
    form->resize(900, 600);
    QTest::mouseClick(Find<QWidget>("ShapeCtrlBtn"), Qt::LeftButton);
    PanelWindow(*form)->move(1200, 300);
    QTest::mouseClick(Find<QWidget>("GenCtrlBtn"), Qt::LeftButton);
    PanelWindow(*form)->move(1300, 200); // the same window, now the general options'
    Restart();

    EXPECT_EQ(form->pos(), QPoint(100, 60));
    EXPECT_EQ(form->size(), QSize(900, 600));
    QTest::mouseClick(Find<QWidget>("ShapeCtrlBtn"), Qt::LeftButton);
    EXPECT_EQ(PanelWindow(*form)->pos(), QPoint(1200, 300));
    PanelWindow(*form)->close();
    QTest::mouseClick(Find<QWidget>("GenCtrlBtn"), Qt::LeftButton);
    EXPECT_EQ(PanelWindow(*form)->pos(), QPoint(1300, 200));
}

// A place from a larger or an other screen arrangement, or a file edited by hand.
TEST_F(WindowPlaceTest, ARememberedPlaceOffTheScreenIsBroughtOntoIt) {
    const struct {
        const char* window;
        const char* panel;
    } cases[] = {
        {"-3000,-200,5000,4000", "-500,-500"},
        {"1500,900,800,500", "5000,5000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        form.reset();
        WriteSettings(QByteArray("[Window]\r\nMain window=") + c.window +
                      "\r\nQuick size panel=" + c.panel + "\r\n");
        OpenWindow();
        EXPECT_TRUE(Screen().contains(form->frameGeometry()))
            << form->frameGeometry().x() << "," << form->frameGeometry().y() << " "
            << form->frameGeometry().width() << "x" << form->frameGeometry().height();
        QTest::mouseClick(Find<QWidget>("SizeCtrlBtn"), Qt::LeftButton);
        EXPECT_TRUE(Screen().contains(PanelWindow(*form)->frameGeometry()));
    }
}

// However small the window, nothing in it is out of reach: its contents scroll.
TEST_F(WindowPlaceTest, AWindowSmallerThanItsContentsScrollsThem) {
    form.reset();
    WriteSettings("[Window]\r\nMain window=10,10,420,300\r\n");
    OpenWindow();
    EXPECT_EQ(form->size(), QSize(420, 300));
    auto* scroller = Find<QScrollArea>("ClientScroller");
    EXPECT_TRUE(scroller->verticalScrollBar()->isVisible());
    EXPECT_TRUE(scroller->horizontalScrollBar()->isVisible());
    // The bottom right corner of the pages, where the colour shares end.
    auto* pages = Find<QWidget>("PageControl1");
    const auto shown = [scroller, pages] {
        return scroller->viewport()->rect().contains(
            pages->mapTo(scroller->viewport(), QPoint(pages->width() - 1, pages->height() - 1)));
    };
    EXPECT_FALSE(shown());
    scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
    scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->maximum());
    EXPECT_TRUE(shown());
}
