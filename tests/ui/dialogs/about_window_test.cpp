#include "tests/ui/window/window_fixture.h"
#include "ui/dialogs/about_window.h"
#include "ui/widgets/floating_window.h"

#include <QAction>
#include <QLabel>

using brastelin::FloatingWindow;

namespace {

FloatingWindow* OpenWindowTitled(const QWidget& form, const QString& title) {
    for (FloatingWindow* window : form.findChildren<FloatingWindow*>()) {
        if (window->isVisible() && window->windowTitle() == title) {
            return window;
        }
    }
    return nullptr;
}

} // namespace

TEST_F(WindowTest, AboutShowsTheProductLineAndClosesOnAClickOnThePicture) {
    ClickMenu("About1");
    FloatingWindow* about = OpenWindowTitled(*form, "About Brastelin");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->size(), QSize(375, 87));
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

// The banner is the program's own painting, and white where the two lines stand.
TEST(AboutPictureTest, PaintsOnTheLeftAndFadesToWhiteOnTheRight) {
    const QImage picture = brastelin::AboutPicture();
    ASSERT_EQ(picture.size(), QSize(375, 87));
    bool coloured = false;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < 150; ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            coloured = coloured || (pixel.saturation() > 200 && pixel.value() > 200);
        }
        for (int x = 236; x < picture.width(); ++x) {
            ASSERT_EQ(picture.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
        }
    }
    EXPECT_TRUE(coloured);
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
    EXPECT_EQ(about->size(), QSize(375, 87));
    EXPECT_TRUE(about->isVisible());

    // Closing About leaves the panel window as it was.
    about->close();
    QTest::mouseClick(Find<QWidget>("GenCtrlBtn"), Qt::LeftButton);
    EXPECT_EQ(Find<QWidget>("GenPanel")->parentWidget(), panelWindow);
    EXPECT_TRUE(panelWindow->isVisible());
}
