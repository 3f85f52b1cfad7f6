#pragma once

#include <string>

namespace brastelin {

// What brastelin-render --help prints, in the user's language: the options in one column, what
// each does in the next.
std::string RenderUsage();

} // namespace brastelin
