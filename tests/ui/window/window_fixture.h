#pragma once

#include "tests/support/qstring_printer.h"
#include "ui/window/main_window.h"

#include <QComboBox>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

class QFileDialog;

// A fresh main window per test, shown on the offscreen screen. Each window starts from a
// settings file without keys, so every control takes its fallback, nothing is painted at start
// and nothing is saved at exit unless the test sets that up.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteSettings("");
        OpenWindow();
    }

    // Starts a window, as the program does, with its file dialogs answered by fileAnswer.
    void OpenWindow();

    template <typename Widget> Widget* Find(const char* name) const {
        auto* widget = form->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QString Text(const char* label) const;

    // What a user does: select the spin edit's text and type the value.
    static void Type(QSpinBox* spin, int value);
    // Picks a combo box item with the arrow keys.
    static void Choose(QComboBox* box, int index);
    // The position in the Post view's viewport that shows bitmap pixel (x, y).
    QPoint PostViewPoint(QPoint bitmap) const;

    // Runs a menu item from the event loop, as a click on it does, so that an error it raises
    // reaches the general error report.
    void ClickMenu(const char* item);

    // The settings file of the program's user, and its bytes.
    static QString SettingsFile();
    static void WriteSettings(const QByteArray& text);
    static QByteArray ReadSettings();

    std::unique_ptr<brastelin::TForm1> form;

    // The name every file dialog answers with; none means the user cancels.
    std::optional<QString> fileAnswer;
    // The last file dialog the window showed.
    struct AskedDialog {
        QString title;
        QStringList filters;
        QString folder;
        bool saves = false;
        bool existingOnly = false;
        QString extension;
        QString proposed; // the file name it offers
    };
    std::optional<AskedDialog> asked;
};
