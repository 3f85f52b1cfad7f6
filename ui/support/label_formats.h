#pragma once

#include <QLocale>
#include <QString>

namespace brastelin {

// "%2.1f": one decimal in a field of at least two characters, with the locale's decimal
// separator and plain digits.
QString FormatOneDecimal(double value, const QLocale& locale = QLocale::system());

} // namespace brastelin
