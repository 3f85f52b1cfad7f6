#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

// Answers every message box that comes up while it lives, and keeps what each said: with the
// button of the given text, or else as Return would.
class MessageBoxAnswerer {
public:
    explicit MessageBoxAnswerer(const QString& button = {}) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this, button] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts.append(box->text());
                for (QAbstractButton* choice : box->buttons()) {
                    if (!button.isEmpty() && choice->text() == button) {
                        choice->click();
                        return;
                    }
                }
                box->accept();
            }
        });
        timer_.start();
    }

    QStringList texts;

private:
    QTimer timer_;
};
