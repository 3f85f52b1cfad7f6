// The keyboard: shortcuts, menu keys, Tab through every panel, Esc for the panel window.
#include "tests/ui/window/window_fixture.h"
#include "ui/widgets/floating_window.h"
#include "ui/widgets/image_view.h"
#include "ui/widgets/swatch.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>

using brastelin::FloatingWindow;
using brastelin::ImageView;

namespace {

// Keys go where a user's keys go: to the widget with the focus in the active window.
void Press(int key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) {
        target = QApplication::activeWindow();
    }
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

} // namespace

class Keyboard : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A small painting keeps every refresh quick.
        Type(Find<QSpinBox>("HorSpin"), 240);
        Type(Find<QSpinBox>("VerSpin"), 160);
        Activate(form.get());
    }

    static void Activate(QWidget* window) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    qint64 Shown() const { return Find<ImageView>("ResultView")->Image().cacheKey(); }

    FloatingWindow* OpenPanel(const char* button) {
        QTest::mouseClick(Find<QWidget>(button), Qt::LeftButton);
        for (FloatingWindow* window : form->findChildren<FloatingWindow*>()) {
            if (window->isVisible()) {
                return window;
            }
        }
        ADD_FAILURE() << "no panel window for " << button;
        return nullptr;
    }
};

TEST_F(Keyboard, EachShortcutRunsItsCommand) {
    for (const auto key : {QKeyCombination(Qt::Key_F5), QKeyCombination(Qt::CTRL | Qt::Key_Return),
                           QKeyCombination(Qt::CTRL | Qt::Key_Enter)}) {
        const qint64 before = Shown();
        Press(key.key(), key.keyboardModifiers());
        EXPECT_NE(Shown(), before) << QKeySequence(key).toString().toStdString();
    }

    const struct {
        QKeyCombination key;
        const char* filter;
        bool saves;
    } dialogs[] = {
        {Qt::CTRL | Qt::Key_S, "Bitmap files (*.bmp)", true},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_S, "Project files (*.xml)", true},
        {Qt::CTRL | Qt::Key_O, "Project files (*.xml)", false},
    };
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(QKeySequence(dialog.key).toString().toStdString());
        asked.reset();
        Press(dialog.key.key(), dialog.key.keyboardModifiers()); // the dialog is cancelled
        ASSERT_TRUE(asked.has_value());
        EXPECT_EQ(asked->filters, QStringList{dialog.filter});
        EXPECT_EQ(asked->saves, dialog.saves);
    }

    // Also from the panel window, where the parameters are changed.
    OpenPanel("ShapeCtrlBtn");
    auto* bar = Find<QWidget>("GridSize");
    const qint64 before = Shown();
    QTest::keyClick(bar, Qt::Key_F5);
    EXPECT_NE(Shown(), before);

    QTest::keyClick(bar, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(Keyboard, AltAndTheUnderlinedLetterOpensAMenu) {
    for (const auto& [key, title] :
         {std::pair{Qt::Key_F, "&File"}, std::pair{Qt::Key_P, "&Project"},
          std::pair{Qt::Key_T, "&Tools"}}) {
        Press(key, Qt::AltModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << title;
        EXPECT_EQ(menu->title(), title);
        menu->close();
        Activate(form.get());
    }
}

// Tab reaches every control of every panel and the arrow keys change it; Esc closes the window.
TEST_F(Keyboard, TabReachesEveryPanelControlAndEscClosesThePanelWindow) {
    Find<QCheckBox>("CBAuto")->setChecked(false); // no painting at every change
    for (const char* button : {"SizeCtrlBtn", "ShapeCtrlBtn", "ManualCtrlBtn", "GenCtrlBtn"}) {
        SCOPED_TRACE(button);
        FloatingWindow* window = OpenPanel(button);
        ASSERT_NE(window, nullptr);
        QSet<QWidget*> controls;
        for (QWidget* child : window->findChildren<QWidget*>()) {
            // A combo box's closed pop-up list holds scroll bars of its own: no panel control.
            const bool control =
                child->isVisibleTo(window) &&
                (qobject_cast<QAbstractSlider*>(child) || qobject_cast<QAbstractSpinBox*>(child) ||
                 qobject_cast<QComboBox*>(child) || qobject_cast<QAbstractButton*>(child) ||
                 qobject_cast<brastelin::Swatch*>(child));
            // Tab enters a group of radio buttons at the checked one; arrows move in it.
            const auto* radio = qobject_cast<QRadioButton*>(child);
            if (control && (radio == nullptr || radio->isChecked())) {
                controls.insert(child);
            }
        }
        ASSERT_FALSE(controls.isEmpty());

        // The keys go to the window's focus widget, as they do once the window is active.
        const auto focused = [window] {
            return window->focusWidget() != nullptr ? window->focusWidget() : window;
        };
        QSet<QWidget*> reached;
        for (int i = 0; i < 2 * controls.size(); ++i) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            reached.insert(focused());
        }
        for (QWidget* control : controls) {
            EXPECT_TRUE(reached.contains(control)) << control->objectName().toStdString();
        }

        const struct {
            bool (*is)(QWidget*);
            const char* property;
            Qt::Key key;
        } kinds[] = {
            {[](QWidget* w) { return qobject_cast<QAbstractSlider*>(w) != nullptr; }, "value",
             Qt::Key_Right},
            {[](QWidget* w) { return qobject_cast<QAbstractSpinBox*>(w) != nullptr; }, "value",
             Qt::Key_Up},
            {[](QWidget* w) { return qobject_cast<QComboBox*>(w) != nullptr; }, "currentIndex",
             Qt::Key_Down},
        };
        for (QWidget* control : controls) {
            for (const auto& kind : kinds) {
                if (kind.is(control)) {
                    const QVariant before = control->property(kind.property);
                    QTest::keyClick(control, kind.key);
                    EXPECT_NE(control->property(kind.property), before)
                        << control->objectName().toStdString();
                }
            }
        }

        QTest::keyClick(focused(), Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
        Activate(form.get());
    }
}

// Ctrl+0 fits the painting in front, Ctrl+1 shows it at 1:1, on either tab.
TEST_F(Keyboard, FitAndOneToOneKeysWorkOnTheViewInFront) {
    QTest::mouseClick(Find<QPushButton>("StartBtn"), Qt::LeftButton);
    auto* pages = Find<QTabWidget>("PageControl1");
    for (const char* name : {"ResultView", "PostView"}) {
        pages->setCurrentWidget(Find<ImageView>(name)->parentWidget());
        auto* view = Find<ImageView>(name);
        Press(Qt::Key_1, Qt::ControlModifier);
        EXPECT_FALSE(view->AutoFit()) << name;
        EXPECT_DOUBLE_EQ(view->Zoom(), 100) << name;
        Press(Qt::Key_0, Qt::ControlModifier);
        EXPECT_TRUE(view->AutoFit()) << name;
    }
}
