#pragma once

#include <QStringList>
#include <optional>
#include <ostream>

namespace brastelin {

// The program's own options, answered before any window exists: --version and --help print
// their text and the program ends with the returned status. Anything else (Qt's own options
// among it) is left to the application; then nothing is returned.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out);

// The project files the arguments name: whatever follows the program's name and is no option.
// Taken from the arguments the application leaves, once Qt has taken out its own options and
// their values.
QStringList ProjectFilesOf(const QStringList& arguments);

} // namespace brastelin
