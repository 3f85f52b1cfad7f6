#include "loopback_server.h"
#include "tests/ui/window/window_fixture.h"
#include "ui/support/shell_folders.h"
#include "update/update_signature.h"

#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>

namespace {

using namespace std::chrono_literals;

QByteArray Meta(const char* name, const QByteArray& content) {
    return QByteArray("<meta name=\"") + name + "\" content=\"" + content + "\">\n";
}

// The main window with its update check pointed at a local server that signs with a key of the
// test's own.
class WebUpdateTest : public WindowTest {
protected:
    void SetUp() override {
        WriteSettings("[Settings]\r\nUpdate page=" +
                      server.Url("/Updates/BrastelinUpdate.htm").toEncoded() + "\r\n");
        OpenWindow();
        form->SetWebUpdateSetup({{keys.Public, true, 500ms}, [this](const QString& file) {
                                     shownFile = file;
                                     statusWhenShown = Line("FirstStatusLine");
                                 }});
        form->SetFileDialogRunner([this](QFileDialog& dialog) {
            dialogTitle = dialog.windowTitle();
            dialogFilters = dialog.nameFilters();
            dialogFolder = dialog.directory().absolutePath();
            proposed = QFileInfo(dialog.selectedFiles().value(0)).fileName();
            return fileAnswer;
        });
        Offer("4.7.0.35", file);
    }

    void TearDown() override {
        if (window) {
            window->close();
        }
    }

    // The page offers `version` of `bytes`, signed for it.
    void Offer(const QByteArray& version, const QByteArray& bytes,
               const QByteArray& clientName = "Brastelin 4.7.0.35.zip") {
        brastelin::SignedUpdate update("Brastelin", version.toStdString());
        update.Add(bytes.constData(), static_cast<size_t>(bytes.size()));
        const QByteArray signature = QByteArray::fromStdString(update.Sign(keys.Secret));
        server.Set("/Updates/BrastelinUpdate.htm",
                   {.Body = Meta("mxProduct", "Brastelin") + Meta("mxClientSideName", clientName) +
                            Meta("mxVersion", version) + Meta("mxDownload", "/files/u.zip") +
                            Meta("mxSignature", signature)});
        server.Set("/files/u.zip", {.Body = bytes});
    }

    // Runs the menu item and waits until the check has its answer.
    void CheckForUpdate() {
        ClickMenu("Checkforupdate1");
        window = FindUpdateWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([this] { return Line("FirstStatusLine") != ""; }));
    }

    static QWidget* FindUpdateWindow() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == "WebUpdateWindow" && widget->isVisible()) {
                return widget;
            }
        }
        return nullptr;
    }

    QString Line(const char* name) const {
        auto* label = window ? window->findChild<QLabel*>(name) : nullptr;
        return label != nullptr ? label->text() : "(none)";
    }
    QPushButton* DownloadBtn() const { return window->findChild<QPushButton*>("DownloadBtn"); }
    QProgressBar* Gauge() const { return window->findChild<QProgressBar*>("UpdateGauge"); }

    QByteArray Bytes(const QString& name) const {
        QFile in(name);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    LoopbackServer server;
    brastelin::UpdateKeyPair keys = brastelin::MakeUpdateKeyPair();
    QByteArray file = QByteArray(200 * 1024, 'z');
    QTemporaryDir downloads;
    QPointer<QWidget> window;
    QString shownFile, statusWhenShown;
    QString dialogTitle, dialogFolder, proposed;
    QStringList dialogFilters;
};

TEST_F(WebUpdateTest, TheWindowShowsTheTextsAndTheLayoutOfItsDesign) {
    ClickMenu("Checkforupdate1");
    window = FindUpdateWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), " Brastelin web-update ");
    EXPECT_EQ(window->size(), QSize(360, 250));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window->parentWidget(), nullptr);
    auto* group = window->findChild<QGroupBox*>();
    EXPECT_EQ(group->title(), " Download information ");
    EXPECT_EQ(group->geometry(), QRect(13, 8, 333, 195));
    EXPECT_EQ(Line("ProductCaption"), "Product name:");
    EXPECT_EQ(Line("FileCaption"), "Download filename:");
    EXPECT_EQ(Line("YourVersionCaption"), "Your version:");
    EXPECT_EQ(Line("WebVersionCaption"), "Version on the web:");
    EXPECT_EQ(Gauge()->geometry(), QRect(8, 165, 316, 16));
    EXPECT_EQ(DownloadBtn()->text(), "Download");
    EXPECT_EQ(DownloadBtn()->geometry(), QRect(83, 212, 90, 25));
    auto* exit = window->findChild<QPushButton*>("ExitBtn");
    EXPECT_EQ(exit->text(), "Exit ");
    EXPECT_EQ(exit->cursor().shape(), Qt::PointingHandCursor);
    // Before the server has answered.
    EXPECT_EQ(Line("SecondStatusLine"), "Checking the web for a newer version...");
    EXPECT_FALSE(DownloadBtn()->isEnabled());

    QTest::mouseClick(exit, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([this] { return window.isNull(); }));
}

TEST_F(WebUpdateTest, OnlyANewerVersionEnablesTheDownload) {
    struct Case {
        const char* web;
        const char* first;
        const char* second;
        bool enabled;
    } cases[] = {
        {"4.7.0.35", "There is a newer version available.", "We recommend to download the update.",
         true},
        {"4.7.0.34", "Your version is up to date.", "No need to download.", false},
        {"4.7.0.34.0", "Your version is up to date.", "No need to download.", false},
    };
    for (const Case& c : cases) {
        Offer(c.web, file);
        CheckForUpdate();
        EXPECT_EQ(Line("FirstStatusLine"), c.first) << c.web;
        EXPECT_EQ(Line("SecondStatusLine"), c.second) << c.web;
        EXPECT_EQ(DownloadBtn()->isEnabled(), c.enabled) << c.web;
        EXPECT_EQ(Line("ProductValue"), "Brastelin");
        EXPECT_EQ(Line("FileValue"), "Brastelin 4.7.0.35.zip");
        EXPECT_EQ(Line("YourVersionValue"), "4.7.0.34");
        EXPECT_EQ(Line("WebVersionValue"), c.web);
    }
}

TEST_F(WebUpdateTest, APageThatCannotBeReadSaysSoAndOffersNothing) {
    server.Set("/Updates/BrastelinUpdate.htm", {.Status = 404, .Body = "gone"});
    CheckForUpdate();
    EXPECT_EQ(Line("FirstStatusLine"), "No connection to the update server.");
    EXPECT_FALSE(DownloadBtn()->isEnabled());
    EXPECT_EQ(Line("ProductValue"), "");
    EXPECT_EQ(Line("WebVersionValue"), "");

    // Markup on the page is shown as text, never rendered.
    server.Set("/Updates/BrastelinUpdate.htm",
               {.Body = Meta("mxProduct", "&lt;b&gt;Brastelin&lt;/b&gt;")});
    CheckForUpdate();
    EXPECT_EQ(Line("FirstStatusLine"), "The update page gives no version.");
    EXPECT_EQ(window->findChild<QLabel*>("ProductValue")->textFormat(), Qt::PlainText);
    EXPECT_EQ(Line("ProductValue"), "<b>Brastelin</b>");
}

// A page for another product is refused, and what it says is shown as the characters it is:
// the whole text of a shortened value, in its tooltip, too.
TEST_F(WebUpdateTest, AnotherProductIsRefusedAndItsLongNameStaysPlainTextInTheTooltip) {
    const QString product = "<h1><font color=red>OFFICIAL VERIFIED UPDATE, INSTALL AT ONCE"
                            "</font></h1><img src=/usr/share/pixmaps/debian-logo.png>";
    server.Set("/Updates/BrastelinUpdate.htm",
               {.Body = Meta("mxProduct", product.toHtmlEscaped().toUtf8()) +
                        Meta("mxVersion", "4.7.0.35")});
    CheckForUpdate();
    EXPECT_EQ(Line("FirstStatusLine"), "The update page offers another product.");
    EXPECT_FALSE(DownloadBtn()->isEnabled());
    auto* value = window->findChild<QLabel*>("ProductValue");
    ASSERT_NE(value->text(), product); // shortened, so the tooltip holds the whole text
    QTextDocument shown;
    shown.setHtml(value->toolTip());
    EXPECT_EQ(shown.toPlainText().simplified(), product);
    EXPECT_FALSE(value->toolTip().contains("<img")) << value->toolTip().toStdString();
}

TEST_F(WebUpdateTest, AVerifiedDownloadIsKeptShownAndEndsTheProgram) {
    Offer("4.7.0.35", file, "../../autostart/Brastelin 4.7.0.35.zip");
    CheckForUpdate();
    fileAnswer = downloads.filePath("Brastelin 4.7.0.35.zip");
    QTest::mouseClick(DownloadBtn(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !shownFile.isEmpty(); }));
    EXPECT_EQ(statusWhenShown, "Download completed.");
    EXPECT_EQ(dialogTitle, "Save file");
    EXPECT_EQ(dialogFilters, QStringList{"Zipped files (*.zip)"});
    EXPECT_EQ(proposed, "Brastelin 4.7.0.35.zip");
    EXPECT_EQ(Bytes(*fileAnswer), file);
    EXPECT_EQ(shownFile, *fileAnswer);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([this] { return window.isNull(); }));
}

TEST_F(WebUpdateTest, TheGaugeAndTheStatusLineFollowTheDownloadUntilItStalls) {
    CheckForUpdate();
    server.Set("/files/u.zip", {.Body = file, .Stall = true});
    fileAnswer = downloads.filePath("update.zip");
    QTest::mouseClick(DownloadBtn(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Gauge()->value() > 0; }));
    EXPECT_EQ(Line("SecondStatusLine"), "Downloading file: update.zip");
    EXPECT_EQ(Gauge()->maximum(), file.size());
    EXPECT_FALSE(DownloadBtn()->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return Line("FirstStatusLine") == "The server stopped answering."; }));
    EXPECT_EQ(Gauge()->value(), 0);
    EXPECT_TRUE(QDir(downloads.path()).isEmpty());
}

TEST_F(WebUpdateTest, ATamperedDownloadIsRefusedAndTheOlderFileStays) {
    CheckForUpdate();
    QByteArray tampered = file;
    tampered[1000] = 'y';
    server.Set("/files/u.zip", {.Body = tampered});
    fileAnswer = downloads.filePath("update.zip");
    QFile older(*fileAnswer);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("older");
    older.close();

    QTest::mouseClick(DownloadBtn(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] {
        return Line("FirstStatusLine") == "Download refused: bad signature.";
    })) << Line("FirstStatusLine").toStdString();
    EXPECT_FALSE(DownloadBtn()->isEnabled());
    EXPECT_EQ(Bytes(*fileAnswer), "older");
    EXPECT_EQ(QDir(downloads.path()).entryList(QDir::Files), QStringList{"update.zip"});
    EXPECT_TRUE(shownFile.isEmpty());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(WebUpdateTest, ACancelledSaveDialogDownloadsNothing) {
    ASSERT_TRUE(QDir().mkpath(brastelin::PersonalDocumentsFolder()));
    CheckForUpdate();
    fileAnswer.reset();
    QTest::mouseClick(DownloadBtn(), Qt::LeftButton);
    QTest::qWait(100);
    EXPECT_EQ(server.Requests("/files/u.zip"), 0);
    EXPECT_EQ(Line("FirstStatusLine"), "There is a newer version available.");
    EXPECT_TRUE(DownloadBtn()->isEnabled());
    EXPECT_EQ(dialogFolder, QDir(brastelin::PersonalDocumentsFolder()).absolutePath());
}

} // namespace
