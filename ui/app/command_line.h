#pragma once

#include <optional>
#include <ostream>

namespace brastelin {

// The program's own options, answered before any window exists: --version and --help print
// their text and the program ends with the returned status. Anything else (Qt's own options
// among it) is left to the application; then nothing is returned.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out);

} // namespace brastelin
