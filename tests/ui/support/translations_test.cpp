// The catalogues of the interface in each language: compiled into the program, and every
// message in them translated whole, so no text shows half in English or loses what the program
// puts into it, its spaces or its key.
#include "ui/support/translations.h"

#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A message of a catalogue as the translators' tool keeps it: a numerus message has a
// translation for each plural form of the language.
struct Message {
    QString context;
    QString source;
    QString comment;
    QString type; // of the translation: "unfinished", "vanished", "obsolete" or none
    bool numerus = false;
    QStringList translations;
};

Message ReadMessage(QXmlStreamReader& xml, const QString& context) {
    Message message;
    message.context = context;
    message.numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
    while (xml.readNextStartElement()) {
        if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"comment") {
            message.comment = xml.readElementText();
        } else if (xml.name() == u"translation") {
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            if (message.numerus) {
                while (xml.readNextStartElement()) {
                    message.translations << xml.readElementText();
                }
            } else {
                message.translations << xml.readElementText();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return message;
}

// The catalogue's messages, or a failure naming the file and where its XML breaks.
std::vector<Message> ReadCatalogue(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == u"message") {
            messages.push_back(ReadMessage(xml, context));
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ", line " << xml.lineNumber() << ": "
                                 << xml.errorString().toStdString();
    return messages;
}

// The places where the program puts its values: %1 to %99, %n, and the same with L.
QStringList Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%L?(?:\\d{1,2}|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        found << match.captured();
    }
    found.sort(); // a language may need them in another order
    return found;
}

QString Leading(const QString& text) {
    static const QRegularExpression spaces(QStringLiteral("^\\s*"));
    return spaces.match(text).captured();
}

QString Trailing(const QString& text) {
    static const QRegularExpression spaces(QStringLiteral("\\s*$"));
    return spaces.match(text).captured();
}

// An underlined letter that Alt and the letter choose ("&File"); "&&" is an ampersand.
bool HasKey(const QString& text) {
    static const QRegularExpression key(QStringLiteral("(?:^|[^&])(?:&&)*&[^&\\s]"));
    return key.match(text).hasMatch();
}

// What is wrong with one translation of the message, if anything.
QString Fault(const Message& message, const QString& translation) {
    if (message.type == QLatin1String("unfinished")) {
        return QStringLiteral("unfinished");
    }
    if (translation.isEmpty()) {
        return QStringLiteral("no translation");
    }
    if (Placeholders(translation) != Placeholders(message.source)) {
        return QStringLiteral("its values %1 are not the source's %2")
            .arg(Placeholders(translation).join(' '), Placeholders(message.source).join(' '));
    }
    if (Leading(translation) != Leading(message.source) ||
        Trailing(translation) != Trailing(message.source)) {
        return QStringLiteral("its spaces before or after differ from the source's");
    }
    if (HasKey(message.source) && !HasKey(translation)) {
        return QStringLiteral("it has no key letter (&) as the source has");
    }
    return {};
}

bool InUse(const Message& message) {
    return message.type != QLatin1String("vanished") && message.type != QLatin1String("obsolete");
}

QString CataloguePath(const QString& language) {
    return QStringLiteral(BRASTELIN_TRANSLATIONS_FOLDER "/brastelin_%1.ts").arg(language);
}

class Catalogue : public ::testing::TestWithParam<const char*> {
protected:
    QString Language() const { return QString::fromLatin1(GetParam()); }
};

TEST_P(Catalogue, EveryMessageIsTranslatedWhole) {
    const std::vector<Message> messages = ReadCatalogue(CataloguePath(Language()));
    ASSERT_FALSE(messages.empty()) << CataloguePath(Language()).toStdString();
    QStringList faults;
    for (const Message& message : messages) {
        if (!InUse(message)) {
            continue;
        }
        const QStringList translations =
            message.translations.isEmpty() ? QStringList{QString()} : message.translations;
        for (const QString& translation : translations) {
            const QString fault = Fault(message, translation);
            if (!fault.isEmpty()) {
                faults
                    << QStringLiteral("%1: \"%2\": %3").arg(message.context, message.source, fault);
                break;
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << CataloguePath(Language()).toStdString() << ", "
                                  << faults.size() << " messages:\n"
                                  << faults.join('\n').toStdString();
}

// The program speaks what the catalogue says: its compiled form is in the program and holds
// the catalogue's translations.
TEST_P(Catalogue, IsCompiledIntoTheProgram) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/brastelin_%1.qm").arg(Language())));
    EXPECT_TRUE(translator.language().startsWith(Language()))
        << translator.language().toStdString();
    EXPECT_FALSE(translator.isEmpty()) << "no message of the catalogue is translated";
    for (const Message& message : ReadCatalogue(CataloguePath(Language()))) {
        if (InUse(message) && !message.numerus &&
            Fault(message, message.translations.value(0)).isEmpty()) {
            const QByteArray context = message.context.toUtf8();
            const QByteArray source = message.source.toUtf8();
            const QByteArray comment = message.comment.toUtf8();
            EXPECT_EQ(translator
                          .translate(context.constData(), source.constData(),
                                     comment.isEmpty() ? nullptr : comment.constData())
                          .toStdString(),
                      message.translations.front().toStdString())
                << (message.context + ": " + message.source).toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Catalogue, ::testing::Values("de", "fr", "es", "ja"));

// Each language of the catalogues can be chosen and tells its code; English needs none.
TEST(Translations, EachLanguageSpeaksOnceInstalledAndEnglishAgainAfter) {
    for (const char* language : {"de", "fr", "es", "ja", "en"}) {
        EXPECT_EQ(brastelin::InstallTranslations(QString::fromLatin1(language)).toStdString(),
                  language);
        EXPECT_EQ(brastelin::SpokenLanguage().toStdString(), language);
    }
}

} // namespace
