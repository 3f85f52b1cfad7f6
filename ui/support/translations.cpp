// The program's texts come translated from resources compiled into it (":/i18n"), Qt's own from
// the translations Qt installs beside itself.
#include "ui/support/translations.h"

#include "i18n/catalogues.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace brastelin {

QString InstallTranslations(const QString& language) {
    RemoveCatalogues();
    const QString code = CatalogueLanguage(QStringLiteral("brastelin"),
                                           language.isEmpty() ? QLocale::system().uiLanguages()
                                                              : QStringList{language});
    if (code != QStringLiteral("en")) {
        // Qt's own may be missing; the program's texts still change.
        InstallCatalogue(QStringLiteral("qtbase_") + code,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        InstallCatalogue(QStringLiteral("brastelin_") + code, QStringLiteral(":/i18n"));
    }
    return code;
}

QString SpokenLanguage() {
    for (const QTranslator* translator : InstalledCatalogues()) {
        // The catalogue names its language with the country, "de_DE".
        if (translator->filePath().startsWith(QStringLiteral(":/i18n/"))) {
            return QLocale::languageToCode(QLocale(translator->language()).language());
        }
    }
    return QStringLiteral("en");
}

} // namespace brastelin
