#pragma once

#include <QIcon>

namespace brastelin {

// The program's icon at every size the desktop asks for, each drawn at its own size, so the
// window icon stays sharp on any screen and matches the installed one.
QIcon ProgramIcon();

} // namespace brastelin
