#include "ui/dialogs/help_document.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

const QString HelpSource = QStringLiteral(BRASTELIN_HELP_DOCUMENT);

QString HelpText() {
    QFile file(HelpSource);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TEST(HelpDocumentTest, HelpOpensInOneHelpWindow) {
    QWidget owner;
    brastelin::ShowHelpDocument(owner, HelpSource);
    auto* browser = owner.findChild<QTextBrowser*>("HelpBrowser");
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->window()->isVisible());
    EXPECT_TRUE(browser->toPlainText().contains("Making a painting"));

    brastelin::ShowHelpDocument(owner, HelpSource);
    EXPECT_EQ(owner.findChildren<QTextBrowser*>().size(), 1);
}

// The document is the one the program installs, and each of its links leads somewhere.
TEST(HelpDocumentTest, EveryLinkWithinTheDocumentHasItsTarget) {
    EXPECT_TRUE(brastelin::HelpDocumentFile().endsWith("/share/brastelin/Brastelin Help.html"));
    const QString text = HelpText();
    ASSERT_FALSE(text.isEmpty()) << HelpSource.toStdString();
    QSet<QString> targets;
    for (const auto& match : QRegularExpression(R"re((?:id|name)="([^"]+)")re").globalMatch(text)) {
        targets.insert(match.captured(1));
    }
    int links = 0;
    for (const auto& match : QRegularExpression(R"re(href="#([^"]+)")re").globalMatch(text)) {
        EXPECT_TRUE(targets.contains(match.captured(1))) << match.captured(1).toStdString();
        ++links;
    }
    EXPECT_GT(links, 0);
}
