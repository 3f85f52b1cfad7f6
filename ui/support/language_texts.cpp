// The interface texts come from a resource of numbered lines ("17=Exit "). The position of a
// line decides its index; its first three characters, the number and "=", are dropped and the
// rest is kept as it stands, trailing spaces included.
#include "ui/support/language_texts.h"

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
        texts[static_cast<LanguageText>(i)] =
            lines[static_cast<qsizetype>(i)].mid(NumberPrefixLength);
    }
    return texts;
}

} // namespace brastelin
