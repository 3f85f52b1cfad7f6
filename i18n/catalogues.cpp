// The translators are children of the application object, so they live as long as it does and
// can be found again to be replaced.
#include "i18n/catalogues.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

namespace brastelin {

namespace {

constexpr const char* TranslatorName = "BrastelinTranslator";

} // namespace

QString CatalogueLanguage(const QString& name, const QStringList& languages) {
    for (const QString& language : languages) {
        const QLocale locale(language);
        if (locale.language() == QLocale::C || locale.language() == QLocale::English) {
            break;
        }
        const QString code = QLocale::languageToCode(locale.language());
        if (QFileInfo::exists(QStringLiteral(":/i18n/%1_%2.qm").arg(name, code))) {
            return code;
        }
    }
    return QStringLiteral("en");
}

bool InstallCatalogue(const QString& file, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(QString::fromLatin1(TranslatorName));
    if (!translator->load(file, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

QList<QTranslator*> InstalledCatalogues() {
    return QCoreApplication::instance()->findChildren<QTranslator*>(
        QString::fromLatin1(TranslatorName), Qt::FindDirectChildrenOnly);
}

void RemoveCatalogues() {
    for (QTranslator* translator : InstalledCatalogues()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace brastelin
