#include "ui/dialogs/colour_label.h"

#include <QCoreApplication>

namespace brastelin {

namespace {

// The roles a parts list names its colours by, for the translators.
[[maybe_unused]] constexpr const char* PaletteRoles[] = {
    QT_TRANSLATE_NOOP("PaletteRole", "Red"),    QT_TRANSLATE_NOOP("PaletteRole", "Blue"),
    QT_TRANSLATE_NOOP("PaletteRole", "Yellow"), QT_TRANSLATE_NOOP("PaletteRole", "White"),
    QT_TRANSLATE_NOOP("PaletteRole", "Black"),  QT_TRANSLATE_NOOP("PaletteRole", "Line colour"),
};

} // namespace

QString ShownColourLabel(const ColourParts& colour) {
    const QString hex = QString::fromStdString(HexOf(colour.Colour));
    return colour.Name.empty() ? hex : QStringLiteral("%1 (%2)").arg(ShownColourName(colour), hex);
}

QString ShownColourName(const ColourParts& colour) {
    return colour.Name.empty() ? QString::fromStdString(HexOf(colour.Colour))
                               : QCoreApplication::translate("PaletteRole", colour.Name.c_str());
}

} // namespace brastelin
