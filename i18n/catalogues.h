#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QTranslator;

namespace brastelin {

// A program's catalogues are compiled into it as ":/i18n/<name>_<code>.qm", one a language.

// The code of the first of `languages` (as QLocale::uiLanguages() lists them) that the
// program's catalogues `name` speak, or "en": English ends the search, since the programs are
// written in it, and "en" is also the answer when no language of the list has a catalogue.
QString CatalogueLanguage(const QString& name, const QStringList& languages);

// Loads a catalogue (a file as QTranslator::load finds it in the folder) into a translator that
// the application object owns, and installs it. A catalogue that cannot be loaded installs
// nothing; returns whether one was installed.
bool InstallCatalogue(const QString& file, const QString& folder);

// The translators InstallCatalogue installed and RemoveCatalogues has not taken away.
QList<QTranslator*> InstalledCatalogues();

void RemoveCatalogues();

} // namespace brastelin
