#include "tests/ui/message_box_answerer.h"
#include "tests/ui/window/window_fixture.h"
#include "ui/widgets/image_view.h"

#include <QPushButton>
#include <stdexcept>
#include <utility>

using brastelin::ImageView;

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
