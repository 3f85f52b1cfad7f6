// Every control the keyboard reaches has a name a screen reader can say, in the words the user
// sees: on both pages and every panel of the main window, and in every window the program opens.
#include "tests/ui/window/window_fixture.h"
#include "ui/dialogs/help_document.h"
#include "ui/dialogs/variations_window.h"
#include "ui/widgets/floating_window.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <functional>

namespace {

// How a failure names a control: its object name, or else its class and the nearest named
// widget it lies in.
QString Described(const QWidget& control) {
    if (!control.objectName().isEmpty()) {
        return control.objectName();
    }
    QString described = QString::fromLatin1(control.metaObject()->className());
    for (const QWidget* outer = control.parentWidget(); outer != nullptr;
         outer = outer->parentWidget()) {
        if (!outer->objectName().isEmpty()) {
            return described + " in " + outer->objectName();
        }
    }
    return described;
}

// What is wrong with the name a control is known by, if anything: none at all, a name made for
// the code rather than for people (the control's object name or class, or words run together or
// ended in a number, as "Label8" or "StartBtn"), or the caption of the group it lies in, which
// Qt falls back to when nothing names the control itself.
QString NameFault(const QString& name, const QWidget& control) {
    static const QRegularExpression identifier(
        QStringLiteral("^(?:[A-Za-z]+\\d+|[A-Za-z]*[a-z][A-Z][A-Za-z\\d]*)$"));
    if (name.isEmpty()) {
        return QStringLiteral("has no name");
    }
    if (name == control.objectName() ||
        name == QString::fromLatin1(control.metaObject()->className()) ||
        identifier.match(name).hasMatch()) {
        return QStringLiteral("is called by an internal name, \"%1\"").arg(name);
    }
    for (const QWidget* outer = control.parentWidget(); outer != nullptr;
         outer = outer->parentWidget()) {
        const auto* group = qobject_cast<const QGroupBox*>(outer);
        if (group != nullptr && group->title().trimmed() == name) {
            return QStringLiteral("is called after its group, \"%1\"").arg(name);
        }
    }
    return {};
}

// Walks the accessibility tree from `node` as assistive technology does, and lists the
// controls shown that take the focus but are not named for people. A control that hands its
// focus to another is not a stop of its own.
void CollectUnnamed(QAccessibleInterface* node, QStringList& faults) {
    if (node == nullptr || !node->isValid() || node->state().invisible) {
        return;
    }
    const auto* control = qobject_cast<const QWidget*>(node->object());
    if (control != nullptr && node->state().focusable && control->focusProxy() == nullptr) {
        const QString fault = NameFault(node->text(QAccessible::Name).trimmed(), *control);
        if (!fault.isEmpty()) {
            faults << QStringLiteral("%1 (%2) %3")
                          .arg(Described(*control),
                               QString::fromLatin1(control->metaObject()->className()), fault);
        }
    }
    for (int i = 0; i < node->childCount(); ++i) {
        CollectUnnamed(node->child(i), faults);
    }
}

void ExpectNamedAsShown(QWidget& window, const QString& where) {
    QStringList faults;
    CollectUnnamed(QAccessible::queryAccessibleInterface(&window), faults);
    EXPECT_TRUE(faults.isEmpty()) << where.toStdString() << ":\n"
                                  << faults.join('\n').toStdString();
}

// The window as shown, and with each other page of its tabs in front.
void ExpectEveryControlNamed(QWidget& window, const QString& where) {
    ExpectNamedAsShown(window, where);
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        if (!tabs->isVisible()) {
            continue;
        }
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (page != shown && tabs->isTabVisible(page)) {
                tabs->setCurrentIndex(page);
                ExpectNamedAsShown(window, where + " > " + tabs->tabText(page));
            }
        }
        tabs->setCurrentIndex(shown);
    }
}

// Runs `open`, which brings up a modal window, looks at the window while it is up and closes
// it as Esc would.
void ExpectModalNamed(const QString& where, const std::function<void()>& open) {
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && !seen) {
            seen = true;
            ExpectEveryControlNamed(*modal, where);
            modal->close();
        }
    });
    poll.start();
    open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen; })) << where.toStdString() << " never came up";
}

} // namespace

class AccessibleNames : public WindowTest {
protected:
    void SetUp() override {
        // A small painting, so the tables of the export dialog stay small.
        WriteSettings("[Settings]\r\nStart defaults=0\r\nWidth=320\r\nHeight=240\r\n");
        OpenWindow();
        QTest::mouseClick(Find<QPushButton>("StartBtn"), Qt::LeftButton);
    }

    // The panel window, as a side button or menu item of a panel brought it up.
    QWidget* PanelWindow() const {
        for (auto* window : form->findChildren<brastelin::FloatingWindow*>()) {
            if (window->isVisible()) {
                return window;
            }
        }
        return nullptr;
    }
};

TEST_F(AccessibleNames, OnBothPagesAndEveryPanelOfTheMainWindow) {
    ExpectEveryControlNamed(*form, "Main window");
    for (const char* button : {"SizeCtrlBtn", "ShapeCtrlBtn", "ManualCtrlBtn", "GenCtrlBtn"}) {
        QTest::mouseClick(Find<QWidget>(button), Qt::LeftButton);
        QWidget* panel = PanelWindow();
        ASSERT_NE(panel, nullptr) << button;
        ExpectEveryControlNamed(*panel, QString::fromLatin1(button));
    }
    ClickMenu("ZerpCtrlBtn");
    ASSERT_NE(PanelWindow(), nullptr);
    ExpectEveryControlNamed(*PanelWindow(), "Zerp Brastelin");
}

// The windows of their own: About, the help, the gallery of variations and the update window.
TEST_F(AccessibleNames, InEveryWindowTheToolsMenuOpens) {
    const auto newWindow = [](const std::function<void()>& open) -> QWidget* {
        const QWidgetList before = QApplication::topLevelWidgets();
        open();
        QCoreApplication::processEvents();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && !before.contains(window)) {
                return window;
            }
        }
        return nullptr;
    };
    const struct {
        const char* name;
        std::function<void()> open;
    } windows[] = {
        {"About", [this] { ClickMenu("About1"); }},
        // The test program has no help document beside it: the source's is shown.
        {"Help", [this] { brastelin::ShowHelpDocument(*form, BRASTELIN_HELP_DOCUMENT); }},
        {"Variations", [this] { ClickMenu("Variations1"); }},
        {"Check for update", [this] { ClickMenu("Checkforupdate1"); }},
    };
    for (const auto& w : windows) {
        QWidget* window = newWindow(w.open);
        ASSERT_NE(window, nullptr) << w.name;
        if (auto* gallery = qobject_cast<brastelin::VariationsWindow*>(window)) {
            ASSERT_TRUE(QTest::qWaitFor([gallery] { return gallery->Pending() == 0; }, 20000));
        }
        ExpectEveryControlNamed(*window, QString::fromLatin1(w.name));
        window->close();
    }
}

// The dialogs that wait for an answer: Select skin, Export (without baseplates, and on stud
// baseplates, where it lists plates and brick colours) and the question before edits are lost.
TEST_F(AccessibleNames, InEveryDialogThatWaitsForAnAnswer) {
    ExpectModalNamed("Select skin", [this] { ClickMenu("Skin1"); });
    ExpectModalNamed("Export", [this] { ClickMenu("Export1"); });

    QTest::mouseClick(Find<QWidget>("SizeCtrlBtn"), Qt::LeftButton);
    Choose(Find<QComboBox>("PlateBox"), 1); // 32 x 32 studs
    Type(Find<QSpinBox>("HorSize"), 2);
    QTest::mouseClick(Find<QPushButton>("StartBtn"), Qt::LeftButton);
    ExpectModalNamed("Export on stud baseplates", [this] { ClickMenu("Export1"); });

    // An edit by the keyboard, then leaving.
    Find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    auto* post = Find<QWidget>("PostView");
    post->setFocus(Qt::TabFocusReason);
    QTest::keyClick(post, Qt::Key_5);
    ExpectModalNamed("Unsaved edits", [this] { EXPECT_FALSE(form->close()); });
}
