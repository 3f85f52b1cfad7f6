// Keyboard focus shows on every control that takes it, in every skin, and the pictures that
// stand on the skin's background stand out from it.
#include "tests/ui/window/window_fixture.h"
#include "ui/support/colour_contrast.h"
#include "ui/support/skins.h"
#include "ui/widgets/floating_window.h"

#include <QApplication>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

using brastelin::ApplySkin;
using brastelin::CompressedSkinList;
using brastelin::SkinCount;

namespace {

double Contrast(QRgb a, QRgb b) {
    return brastelin::ContrastRatio(QColor::fromRgb(a), QColor::fromRgb(b));
}

// The pixels that change by a contrast of 3:1 or more between the two pictures.
int StrongChanges(const QImage& before, const QImage& after) {
    int changed = 0;
    for (int y = 0; y < std::min(before.height(), after.height()); ++y) {
        for (int x = 0; x < std::min(before.width(), after.width()); ++x) {
            changed += Contrast(before.pixel(x, y), after.pixel(x, y)) >= 3.0 ? 1 : 0;
        }
    }
    return changed;
}

const char* SkinName(int32_t index) {
    return CompressedSkinList[static_cast<size_t>(index)].DisplayName;
}

} // namespace

class FocusTest : public WindowTest {
protected:
    void TearDown() override { ApplySkin(0); }

    // Every control of the window that Tab reaches, as shown now.
    static QList<QWidget*> Controls(QWidget& window) {
        QList<QWidget*> controls;
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            if (widget->isVisible() && widget->isEnabled() && widget->window() == &window &&
                (widget->focusPolicy() & Qt::TabFocus) != 0 && widget->focusProxy() == nullptr) {
                controls.append(widget);
            }
        }
        return controls;
    }

    // At least a ring of one pixel, two pixels inside the control's edge, changes by 3:1 when
    // it takes the focus.
    static void ExpectFocusShows(QWidget& window, const char* skin) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // A tool window counts as active with its owner; the keys must go to it, though.
        QApplication::setActiveWindow(&window);
        for (QWidget* control : Controls(window)) {
            const QString name = control->objectName().isEmpty()
                                     ? QString::fromLatin1(control->metaObject()->className())
                                     : control->objectName();
            // A tab bar shows the focus on the tab shown.
            const auto* tabs = qobject_cast<QTabBar*>(control);
            const QRect shown =
                tabs != nullptr ? tabs->tabRect(tabs->currentIndex()) : control->rect();
            window.setFocus();
            control->clearFocus();
            const QImage before = control->grab(shown).toImage();
            control->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(control->hasFocus()) << name.toStdString();
            const QImage after = control->grab(shown).toImage();
            // A tab opens onto its page: it has no edge of its own at the bottom.
            const int ring = tabs != nullptr ? shown.width() - 4 + 2 * (shown.height() - 4)
                                             : 2 * (shown.width() - 4 + shown.height() - 4) - 4;
            EXPECT_GE(StrongChanges(before, after), ring)
                << skin << ": " << name.toStdString() << " " << control->width() << "x"
                << control->height();
        }
    }
};

TEST_F(FocusTest, FocusShowsOnEveryControlInEverySkin) {
    QTest::mouseClick(Find<QWidget>("StartBtn"), Qt::LeftButton);
    for (int32_t skin = 0; skin < SkinCount; ++skin) {
        ApplySkin(skin);
        for (int page : {0, 1}) {
            Find<QTabWidget>("PageControl1")->setCurrentIndex(page);
            ExpectFocusShows(*form, SkinName(skin));
        }
        for (const char* button : {"SizeCtrlBtn", "ShapeCtrlBtn", "ManualCtrlBtn", "GenCtrlBtn"}) {
            QTest::mouseClick(Find<QWidget>(button), Qt::LeftButton);
            auto* panel = Find<QWidget>("GenPanel")->window();
            for (auto* window : form->findChildren<brastelin::FloatingWindow*>()) {
                if (window->isVisible()) {
                    panel = window;
                }
            }
            ExpectFocusShows(*panel, SkinName(skin));
        }
    }
}

// The side button of the general options shows ticked boxes beside lines of text: the lines
// must show on a dark skin as on a light one.
TEST_F(FocusTest, TheOptionsPictureStandsOutInEverySkin) {
    auto* button = Find<QToolButton>("GenCtrlBtn");
    for (int32_t skin = 0; skin < SkinCount; ++skin) {
        ApplySkin(skin);
        const QColor window = button->palette().color(QPalette::Window);
        QImage shown(button->iconSize(), QImage::Format_RGB32);
        shown.fill(window);
        QPainter(&shown).drawPixmap(0, 0, button->icon().pixmap(button->iconSize()));
        // The lines stand right of the boxes: three of them, three pixels thick.
        int standing = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = shown.width() / 2; x < shown.width(); ++x) {
                standing += Contrast(shown.pixel(x, y), window.rgb()) >= 3.0 ? 1 : 0;
            }
        }
        EXPECT_GE(standing, 100) << SkinName(skin);
    }
}
