// The one application object of the GUI tests, with the files of the run kept in a temporary
// home folder and numbers written the German way, so the labels show the system's separator.
#include "ui/support/application.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QTemporaryDir home;
    if (!home.isValid()) {
        return 1;
    }
    qputenv("HOME", home.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    qputenv("LC_NUMERIC", "de_DE.UTF-8");
    // Listing the tests at build time runs without the test environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#ifdef BRASTELIN_TEST_SCALE_FACTOR
    qputenv("QT_SCALE_FACTOR", BRASTELIN_TEST_SCALE_FACTOR);
#endif
    QStandardPaths::setTestModeEnabled(true);

    brastelin::Application app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
