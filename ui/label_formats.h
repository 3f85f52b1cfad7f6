#pragma once

#include <QString>

namespace brastelin {

// "%2.1f": one decimal in a field of at least two characters, with the system's decimal
// separator.
QString FormatOneDecimal(double value);

} // namespace brastelin
