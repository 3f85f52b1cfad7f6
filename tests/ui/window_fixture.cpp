#include "window_fixture.h"

#include <QLabel>

QString WindowTest::Text(const char* label) const {
    return Find<QLabel>(label)->text();
}

void WindowTest::Type(QSpinBox* spin, int value) {
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, QString::number(value));
}

void WindowTest::Choose(QComboBox* box, int index) {
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i) {
        QTest::keyClick(box, Qt::Key_Down);
    }
}
