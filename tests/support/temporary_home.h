#pragma once

#include <QStandardPaths>
#include <QTemporaryDir>

namespace brastelin::test {

// A home folder of the run's own, removed at the end: the program's settings and folders start
// empty there and the user's own stay untouched. Made before the application object.
class TemporaryHome {
public:
    TemporaryHome() {
        if (!home_.isValid()) {
            return;
        }
        qputenv("HOME", home_.path().toUtf8());
        // Unset, they would lead past the home to the user's own folders.
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
        QStandardPaths::setTestModeEnabled(true);
    }

    bool IsValid() const { return home_.isValid(); }

private:
    QTemporaryDir home_;
};

} // namespace brastelin::test
