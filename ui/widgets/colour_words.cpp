#include "ui/widgets/colour_words.h"

#include <QCoreApplication>
#include <array>

namespace brastelin {

namespace {

QString Translated(const char* name) {
    return QCoreApplication::translate("ColourWords", name);
}

// Greys by their lightness, the rest by their hue; too faint a tint reads as grey.
QString NearestName(const QColor& colour) {
    const float lightness = colour.lightnessF();
    if (colour.hslSaturationF() < 0.15F || lightness < 0.08F || lightness > 0.95F) {
        return lightness < 0.15F   ? Translated(QT_TRANSLATE_NOOP("ColourWords", "black"))
               : lightness > 0.9F  ? Translated(QT_TRANSLATE_NOOP("ColourWords", "white"))
               : lightness < 0.45F ? Translated(QT_TRANSLATE_NOOP("ColourWords", "dark grey"))
               : lightness > 0.7F  ? Translated(QT_TRANSLATE_NOOP("ColourWords", "light grey"))
                                   : Translated(QT_TRANSLATE_NOOP("ColourWords", "grey"));
    }
    struct Hue {
        int Below; // the hue, in degrees, where the next name starts
        const char* Name;
    };
    static constexpr std::array<Hue, 9> Hues{{
        {15, QT_TRANSLATE_NOOP("ColourWords", "red")},
        {40, QT_TRANSLATE_NOOP("ColourWords", "orange")},
        {70, QT_TRANSLATE_NOOP("ColourWords", "yellow")},
        {160, QT_TRANSLATE_NOOP("ColourWords", "green")},
        {195, QT_TRANSLATE_NOOP("ColourWords", "cyan")},
        {255, QT_TRANSLATE_NOOP("ColourWords", "blue")},
        {290, QT_TRANSLATE_NOOP("ColourWords", "purple")},
        {345, QT_TRANSLATE_NOOP("ColourWords", "pink")},
        {360, QT_TRANSLATE_NOOP("ColourWords", "red")},
    }};
    const int hue = colour.hslHue();
    for (const Hue& entry : Hues) {
        if (hue < entry.Below) {
            // A dark orange is what people call brown.
            if (entry.Below == 40 && lightness < 0.35F) {
                return Translated(QT_TRANSLATE_NOOP("ColourWords", "brown"));
            }
            return Translated(entry.Name);
        }
    }
    return Translated(Hues.front().Name);
}

} // namespace

QString ColourWords(const QColor& colour) {
    return QCoreApplication::translate("ColourWords", "%1, %2")
        .arg(NearestName(colour), colour.name(QColor::HexRgb).toUpper());
}

} // namespace brastelin
