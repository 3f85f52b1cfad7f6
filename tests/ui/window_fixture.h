#pragma once

#include "ui/main_window.h"

#include <QComboBox>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// A fresh main window per test, shown on the offscreen screen.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<brastelin::TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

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

    std::unique_ptr<brastelin::TForm1> form;
};

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
