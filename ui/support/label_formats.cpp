#include "ui/support/label_formats.h"

namespace brastelin {

QString FormatOneDecimal(double value, const QLocale& locale) {
    // Only the separator follows the locale: some locales would write their own digits.
    return QString::number(value, 'f', 1).replace('.', locale.decimalPoint()).rightJustified(2);
}

} // namespace brastelin
