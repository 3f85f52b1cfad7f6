// The interface texts come from a resource of numbered lines ("17=Exit "). The position of a
// line decides its index; its first three characters, the number and "=", are dropped and the
// rest is kept as it stands, trailing spaces included, and translated as it stands: the build
// marks each text for lupdate in the context "LanguageText".
#include "ui/support/language_texts.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

namespace brastelin {

namespace {

constexpr qsizetype NumberPrefixLength = 3;

} // namespace

LanguageTextTable ReadLanguage() {
    QFile file(QStringLiteral(":/texts/LangTxt.txt"));
    LanguageTextTable texts;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return texts; // compiled in, so only a broken build gets here
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (std::size_t i = 0; i < LanguageTextCount && i < static_cast<std::size_t>(lines.size());
         ++i) {
        const QString text = lines[static_cast<qsizetype>(i)].mid(NumberPrefixLength);
        texts[static_cast<LanguageText>(i)] =
            QCoreApplication::translate("LanguageText", text.toUtf8().constData());
    }
    return texts;
}

} // namespace brastelin
