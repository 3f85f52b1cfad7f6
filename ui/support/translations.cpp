// The program's texts come translated from resources compiled into it (":/i18n"), Qt's own from
// the translations Qt installs beside itself. The translators are children of the application
// object, so they live as long as it does and can be found again to be replaced.
#include "ui/support/translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace brastelin {

namespace {

constexpr const char* TranslatorName = "BrastelinTranslator";

// The first language of the list that the program speaks: English ends the search, since it
// needs no translation, and so does the first language with a translation of the program.
QString FirstSpoken(const QStringList& languages) {
    for (const QString& language : languages) {
        const QLocale locale(language);
        if (locale.language() == QLocale::C || locale.language() == QLocale::English) {
            break;
        }
        const QString code = QLocale::languageToCode(locale.language());
        if (QFileInfo::exists(QStringLiteral(":/i18n/brastelin_%1.qm").arg(code))) {
            return code;
        }
    }
    return QStringLiteral("en");
}

void Install(const QString& file, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(QString::fromLatin1(TranslatorName));
    if (translator->load(file, folder)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator; // Qt's own may be missing; the program's texts still change
    }
}

} // namespace

QString InstallTranslations(const QString& language) {
    for (QTranslator* old : QCoreApplication::instance()->findChildren<QTranslator*>(
             QString::fromLatin1(TranslatorName), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    const QString code =
        FirstSpoken(language.isEmpty() ? QLocale::system().uiLanguages() : QStringList{language});
    if (code != QStringLiteral("en")) {
        Install(QStringLiteral("qtbase_") + code,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        Install(QStringLiteral("brastelin_") + code, QStringLiteral(":/i18n"));
    }
    return code;
}

QString SpokenLanguage() {
    for (const QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>(
             QString::fromLatin1(TranslatorName), Qt::FindDirectChildrenOnly)) {
        // The catalogue names its language with the country, "de_DE".
        if (translator->filePath().startsWith(QStringLiteral(":/i18n/"))) {
            return QLocale::languageToCode(QLocale(translator->language()).language());
        }
    }
    return QStringLiteral("en");
}

} // namespace brastelin
