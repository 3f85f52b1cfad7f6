#pragma once

#include <QtGlobal>

namespace brastelin {

// Qt ends the process with an abort and a page of text when it cannot open a display. While
// this guard lives, that ending becomes one line on standard error naming the display, and
// exit status 1. Qt's platform warnings, which only lead up to that ending, are not shown.
class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};

} // namespace brastelin
