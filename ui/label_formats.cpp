#include "ui/label_formats.h"

#include <QLocale>

namespace brastelin {

QString FormatOneDecimal(double value) {
    QLocale system = QLocale::system();
    system.setNumberOptions(QLocale::OmitGroupSeparator);
    return system.toString(value, 'f', 1).rightJustified(2);
}

} // namespace brastelin
