// The build sheets lay out text, which needs an application object for the fonts.
#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Listing the tests at build time runs without the test environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
