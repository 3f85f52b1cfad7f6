#include "ui/image_view.h"
#include "window_fixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <stdexcept>
#include <utility>

using brastelin::ImageView;

namespace {

// Answers the next message box and keeps what it said.
class MessageBoxAnswerer {
public:
    MessageBoxAnswerer() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts.append(box->text());
                box->accept();
            }
        });
        timer_.start();
    }

    QStringList texts;

private:
    QTimer timer_;
};

} // namespace

TEST_F(WindowTest, AnExceptionInAHandlerIsReportedAndTheProgramGoesOn) {
    auto* start = Find<QPushButton>("StartBtn");
    Type(Find<QSpinBox>("HorSpin"), 96);
    Type(Find<QSpinBox>("VerSpin"), 96);
    bool failNext = true;
    QObject::connect(start, &QPushButton::clicked, [&failNext] {
        if (std::exchange(failNext, false)) {
            throw std::runtime_error("Cannot open \"x.ini\": permission denied");
        }
    });
    MessageBoxAnswerer answerer;

    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_EQ(answerer.texts, QStringList{"Cannot open \"x.ini\": permission denied"});

    // Still running: the next press paints a new picture and reports nothing.
    auto* view = Find<ImageView>("ResultView");
    const qint64 shown = view->Image().cacheKey();
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_NE(view->Image().cacheKey(), shown);
    EXPECT_EQ(answerer.texts.size(), 1);
    EXPECT_TRUE(form->isVisible());
}
