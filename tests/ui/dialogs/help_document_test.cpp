#include "tests/ui/message_box_answerer.h"
#include "tests/ui/window/window_fixture.h"
#include "ui/dialogs/help_document.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <functional>

namespace {

const QString HelpSource = QStringLiteral(BRASTELIN_HELP_DOCUMENT);

QString HelpText() {
    QFile file(HelpSource);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// The test program has no help document beside it, as an installation that lost it.
TEST_F(WindowTest, AMissingHelpDocumentIsReportedByName) {
    const QString expected = QStringLiteral("The help document \"%1\" was not found.")
                                 .arg(QDir::toNativeSeparators(brastelin::HelpDocumentFile()));
    const std::function<void()> asks[] = {
        [this] { ClickMenu("Help1"); },
        [this] {
            form->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
            QTest::keyClick(form.get(), Qt::Key_F1);
        },
    };
    for (const auto& ask : asks) {
        MessageBoxAnswerer answerer;
        ask();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !answerer.texts.isEmpty(); }));
        EXPECT_EQ(answerer.texts.size(), 1);
        EXPECT_TRUE(answerer.texts.front().startsWith(expected))
            << answerer.texts.front().toStdString();
    }
    EXPECT_EQ(form->findChild<QTextBrowser*>(), nullptr);
}

TEST_F(WindowTest, HelpOpensInOneHelpWindow) {
    brastelin::ShowHelpDocument(*form, HelpSource);
    auto* browser = form->findChild<QTextBrowser*>("HelpBrowser");
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->window()->isVisible());
    EXPECT_TRUE(browser->toPlainText().contains("Making a painting"));

    brastelin::ShowHelpDocument(*form, HelpSource);
    EXPECT_EQ(form->findChildren<QTextBrowser*>().size(), 1);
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
