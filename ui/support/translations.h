#pragma once

#include <QString>
#include <array>

namespace brastelin {

// A language the interface speaks, by its code and by the name its speakers know it by.
struct InterfaceLanguage {
    const char* Code;
    const char* Name;
};

// English is the language the program is written in; the others come from its translations.
inline constexpr std::array<InterfaceLanguage, 5> InterfaceLanguages{{
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Fran\u00e7ais"},
    {"es", "Espa\u00f1ol"},
    {"ja", "\u65e5\u672c\u8a9e"},
}};

// Makes the interface speak the language of the code, or with an empty code the first of the
// system's languages (LANGUAGE, LANG) that the program speaks; Qt's own dialogs follow. Any
// translation installed before is taken away first. Returns the code of the language that
// speaks now, "en" when no translation does.
QString InstallTranslations(const QString& language);

// The code of the language the interface speaks, "en" for the program's own.
QString SpokenLanguage();

} // namespace brastelin
