/*
 * Checks the render tool's translation catalogues in two ways. First it parses each language's .ts
 * file as XML into source and translation pairs, and demands that every message be finished and
 * keep the placeholders, options and closing line break of its source. All catalogues must also
 * list the same sources in the same order. Then it installs each compiled catalogue into a
 * QCoreApplication in turn, checks that RenderUsage changes, and checks that each of its lines
 * fits 80 terminal columns, counting wide East Asian characters as two.
 */
#include "tools/render_usage.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace brastelin {
namespace {

// %1 takes a language code from Languages, so "de" gives brastelin-render_de.ts in the
// translations folder.
const QString Catalogues = QStringLiteral(BRASTELIN_TRANSLATIONS "/brastelin-render_%1.ts");
const char* const Languages[] = {"de", "fr", "es", "ja"};

struct Message {
    QString Source;
    QString Translation;
    // Cleared when the translation element carries any type attribute, the way Qt Linguist marks
    // unfinished or vanished entries; a message with no translation element keeps true here but
    // fails on its empty Translation.
    bool Finished = true;
};

// Reads messages in file order: each message element opens a new entry, and the source and
// translation elements that follow fill the last one. A file that fails to open or parse is
// recorded as a test failure, yet whatever was read is still returned.
std::vector<Message> MessagesOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == u"message") {
            messages.emplace_back();
        } else if (xml.name() == u"source") {
            messages.back().Source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            messages.back().Finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            messages.back().Translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// What a translation must keep of its source: the values filled in, the options the user types
// and, as the last line goes, the line break that ends a paragraph of the usage.
std::string KeptOf(const QString& text) {
    // Example: "Use --seed %1 or --seed\n" matches --seed, %1 and --seed. Sorting puts %1 first
    // because '%' sorts below '-', the repeat goes, and the closing break adds \n, giving "%1
    // --seed \n". Sorting and dropping repeats let a translation reorder or repeat them freely.
    // Only one digit is taken after %, and only lower-case option names match.
    static const QRegularExpression kept(QStringLiteral("%\\d|--[a-z-]+"));
    QStringList found;
    for (const QRegularExpressionMatch& match : kept.globalMatch(text)) {
        found.append(match.captured());
    }
    found.sort();
    found.removeDuplicates();
    if (text.endsWith(u'\n')) {
        found.append(QStringLiteral("\\n"));
    }
    return found.join(u' ').toStdString();
}

TEST(RenderCatalogues, TranslateEveryMessageKeepingItsValuesAndOptions) {
    QStringList sources; // of the first catalogue, which the others must translate too
    for (const char* language : Languages) {
        const std::vector<Message> messages = MessagesOf(Catalogues.arg(QLatin1String(language)));
        QStringList translated;
        for (const Message& message : messages) {
            translated.append(message.Source);
            const std::string source = message.Source.toStdString();
            EXPECT_TRUE(message.Finished && !message.Translation.isEmpty())
                << language << " has no translation of: " << source;
            EXPECT_EQ(KeptOf(message.Translation), KeptOf(message.Source))
                << language << ": " << message.Translation.toStdString();
        }
        EXPECT_FALSE(translated.isEmpty()) << language;
        if (sources.isEmpty()) {
            sources = translated;
        }
        // Comparing whole lists requires the same messages in the same order and number as the
        // first catalogue.
        EXPECT_EQ(translated, sources) << language << " translates other messages";
    }
}

// Columns a terminal gives the text: two for the wide letters of East Asian scripts.
int Columns(const QString& line) {
    int columns = 0;
    // toUcs4 joins surrogate pairs, so a character outside the basic plane counts once; everything
    // outside the listed ranges, combining marks included, counts one column.
    for (const char32_t c : line.toUcs4()) {
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                          (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                          (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                          (c >= 0xFFE0 && c <= 0xFFE6);
        columns += wide ? 2 : 1;
    }
    return columns;
}

// The catalogues compiled into the tool change its usage, which stays within a terminal's 80
// columns in every language.
TEST(RenderCatalogues, KeepTheUsageWithinATerminalsWidth) {
    // QCoreApplication keeps a reference to argc, so argc and argv are declared before application
    // to outlive it.
    int argc = 1;
    char name[] = "render_catalogue_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    const std::string english = RenderUsage();
    for (const char* language : Languages) {
        QTranslator translator;
        // Loads from the :/i18n resource, the catalogues built into the binary, not the .ts files
        // read by the other test.
        ASSERT_TRUE(translator.load(QStringLiteral("brastelin-render_") + QLatin1String(language),
                                    QStringLiteral(":/i18n")))
            << language;
        QCoreApplication::installTranslator(&translator);
        const std::string usage = RenderUsage();
        // Removed before translator is destroyed at the end of the iteration, so the next language
        // starts again from English.
        QCoreApplication::removeTranslator(&translator);
        // Catches a catalogue that loads but changes nothing, which would otherwise pass the width
        // check with English text.
        EXPECT_NE(usage, english) << language;
        // When the usage ends in a break, the split gives an empty last line, which counts zero
        // columns.
        for (const QString& line : QString::fromStdString(usage).split(u'\n')) {
            EXPECT_LE(Columns(line), 80) << language << ": " << line.toStdString();
        }
    }
}

} // namespace
} // namespace brastelin
