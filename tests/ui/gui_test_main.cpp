// The one application object of the GUI tests, with the files of the run kept in a temporary
// home folder and numbers written the German way, so the labels show the system's separator.
#include "tests/support/temporary_home.h"
#include "ui/support/application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    const brastelin::test::TemporaryHome home;
    if (!home.IsValid()) {
        return 1;
    }
    qputenv("LC_NUMERIC", "de_DE.UTF-8");
    // Listing the tests at build time runs without the test environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#ifdef BRASTELIN_TEST_SCALE_FACTOR
    qputenv("QT_SCALE_FACTOR", BRASTELIN_TEST_SCALE_FACTOR);
#endif

    brastelin::Application app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
