#include "loopback_server.h"
#include "update/update_client.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace brastelin {
namespace {

using namespace std::chrono_literals;

constexpr const char* Running = "4.7.0.34";
constexpr const char* Newer = "4.7.0.35";

QByteArray Meta(const char* name, const QByteArray& content) {
    return QByteArray("<meta name=\"") + name + "\" content=\"" + content + "\">\n";
}

class UpdateClientTest : public ::testing::Test {
protected:
    UpdateClientTest() {
        Offer(Newer, "zip contents of the new version");
        // Already in the folder: an older download, which a refused one must leave alone.
        QFile old(Target());
        EXPECT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the older file");
    }

    QString Sign(const QByteArray& version, const QByteArray& bytes,
                 const char* product = UpdateProductName) {
        SignedUpdate update(product, version.toStdString());
        update.Add(bytes.constData(), static_cast<size_t>(bytes.size()));
        return QString::fromStdString(update.Sign(keys.Secret));
    }

    // The page offers `version` with `file` at /files/update.zip, signed for `signedVersion`.
    void Offer(const QByteArray& version, const QByteArray& file,
               std::optional<QByteArray> signedVersion = {}) {
        server.Set("/Updates/BrastelinUpdate.htm",
                   {.Body = Page(version, Sign(signedVersion.value_or(version), file).toLatin1())});
        server.Set("/files/update.zip", {.Body = file});
    }

    static QByteArray Page(const QByteArray& version, const QByteArray& signature,
                           const char* product = UpdateProductName) {
        return "<html><head>" + Meta("mxProduct", product) +
               Meta("mxClientSideName", "Brastelin 4.7.0.35.zip") + Meta("mxVersion", version) +
               Meta("mxDownload", "/files/update.zip") + Meta("mxSignature", signature) +
               "</head></html>";
    }

    QString Target() const { return folder.filePath("BrastelinUpdate.zip"); }

    QByteArray TargetBytes() const {
        QFile file(Target());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList FolderFiles() const { return QDir(folder.path()).entryList(QDir::Files); }

    // Short limits, so that the slow servers of the tests are given up on quickly.
    UpdateConnection Connection() const {
        UpdateConnection connection{keys.Public, true, 500ms};
        connection.PageDeadline = 2000ms;
        connection.RateGrace = 2000ms;
        return connection;
    }

    // Runs the client from `start` until it is done and keeps what it said, in order.
    void Run(const std::function<void(UpdateClient&)>& start, const UpdateConnection& connection) {
        UpdateClient client(server.Url("/Updates/BrastelinUpdate.htm"), Running, connection);
        QObject::connect(&client, &UpdateClient::AfterGetInfo, [&] {
            events << "AfterGetInfo";
            info = client.Info();
        });
        QObject::connect(&client, &UpdateClient::UpdateAvailable,
                         [&](const QString& actual, const QString& web) {
                             events << "UpdateAvailable " + actual + " " + web;
                         });
        QObject::connect(&client, &UpdateClient::BeforeDownload,
                         [&](const QString& file) { events << "BeforeDownload " + file; });
        QObject::connect(&client, &UpdateClient::Download, [&](qint64 total, qint64 done) {
            progress.append({total, done});
        });
        QObject::connect(&client, &UpdateClient::AfterDownload,
                         [&](const QString& file) { events << "AfterDownload " + file; });
        QObject::connect(&client, &UpdateClient::Failed,
                         [&](UpdateError error, const QString& detail) {
                             failure = error;
                             events << "Failed " + detail;
                         });
        start(client);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !client.Busy(); }, 10000));
    }
    void Run(const std::function<void(UpdateClient&)>& start) { Run(start, Connection()); }
    void Check() {
        Run([](UpdateClient& client) { client.CheckForUpdate(); });
    }
    void Download() {
        Run([this](UpdateClient& client) { client.DownloadTo(Target()); });
    }

    // A refused download leaves the older file as it was and no temporary file beside it.
    void ExpectOlderFileIntact() {
        EXPECT_EQ(TargetBytes(), "the older file");
        EXPECT_EQ(FolderFiles(), QStringList{"BrastelinUpdate.zip"});
    }

    LoopbackServer server;
    UpdateKeyPair keys = MakeUpdateKeyPair();
    QTemporaryDir folder;

    QStringList events;
    UpdatePage info;
    QList<std::pair<qint64, qint64>> progress;
    std::optional<UpdateError> failure;
};

TEST_F(UpdateClientTest, ACheckOffersOnlyANewerVersion) {
    struct Case {
        const char* web;
        QStringList events;
    } cases[] = {
        {"4.7.0.35", {"AfterGetInfo", "UpdateAvailable 4.7.0.34 4.7.0.35"}},
        {"4.7.0.34", {"AfterGetInfo"}},
        {"4.6", {"AfterGetInfo"}},
    };
    for (const Case& c : cases) {
        events.clear();
        Offer(c.web, "zip");
        Check();
        EXPECT_EQ(events, c.events) << c.web;
        EXPECT_EQ(info.ProductName, "Brastelin");
        EXPECT_EQ(info.ClientFileName, "Brastelin 4.7.0.35.zip");
        EXPECT_EQ(info.Version, c.web);
    }
}

TEST_F(UpdateClientTest, APageThatCannotBeUsedEndsTheCheckWithAFailure) {
    struct Case {
        const char* what;
        LoopbackServer::Answer page;
        UpdateError error;
    } cases[] = {
        {"missing", {.Status = 404, .Body = "gone"}, UpdateError::NoConnection},
        {"no version", {.Body = Meta("mxProduct", "Brastelin")}, UpdateError::MissingVersion},
        {"no product", {.Body = Meta("mxVersion", "4.8")}, UpdateError::MissingVersion},
        {"not a version",
         {.Body = Meta("mxProduct", "Brastelin") + Meta("mxVersion", "4.8-beta")},
         UpdateError::MissingVersion},
        {"over the limit",
         {.Body = QByteArray(UpdateClient::MaxPageBytes + 1, ' ')},
         UpdateError::BadPage},
        {"over the limit, unannounced",
         {.Body = QByteArray(UpdateClient::MaxPageBytes + 1, ' '), .WithoutLength = true},
         UpdateError::BadPage},
    };
    for (const Case& c : cases) {
        events.clear();
        failure.reset();
        server.Set("/Updates/BrastelinUpdate.htm", c.page);
        Check();
        EXPECT_EQ(failure, c.error) << c.what;
        ASSERT_EQ(events.size(), 2) << c.what;
        EXPECT_EQ(events[0], "AfterGetInfo") << c.what;
        EXPECT_TRUE(events[1].startsWith("Failed ")) << c.what;
    }
}

TEST_F(UpdateClientTest, AVerifiedDownloadReplacesTheFileWithProgressOnTheWay) {
    const QByteArray file(300 * 1024, 'z');
    Offer(Newer, file);
    Download();
    EXPECT_FALSE(failure) << events.join('\n').toStdString();
    EXPECT_EQ(events, QStringList({"AfterGetInfo", "UpdateAvailable 4.7.0.34 4.7.0.35",
                                   "BeforeDownload " + Target(), "AfterDownload " + Target()}));
    EXPECT_EQ(TargetBytes(), file);
    EXPECT_EQ(FolderFiles(), QStringList{"BrastelinUpdate.zip"});
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.back(), std::make_pair(qint64{file.size()}, qint64{file.size()}));
}

TEST_F(UpdateClientTest, ADownloadThatDoesNotVerifyIsRefusedAndTheOlderFileStays) {
    const QByteArray file = "zip contents of the new version";
    QByteArray tampered = file;
    tampered[3] = 'X';
    struct Case {
        const char* what;
        std::function<void()> serve;
        UpdateError error;
    } cases[] = {
        {"a tampered byte",
         [&] {
             Offer(Newer, file);
             server.Set("/files/update.zip", {.Body = tampered});
         },
         UpdateError::SignatureRefused},
        {"signed for another version", [&] { Offer(Newer, file, "4.7.0.30"); },
         UpdateError::SignatureRefused},
        {"no signature",
         [&] { server.Set("/Updates/BrastelinUpdate.htm", {.Body = Page(Newer, "")}); },
         UpdateError::SignatureRefused},
        {"signed by another key",
         [&] {
             keys = MakeUpdateKeyPair();
             Offer(Newer, file);
             keys = MakeUpdateKeyPair();
         },
         UpdateError::SignatureRefused},
        {"longer than announced",
         [&] {
             Offer(Newer, file + "more");
             server.Set("/files/update.zip",
                        {.Body = file + "more", .AnnouncedLength = file.size()});
         },
         UpdateError::SignatureRefused},
        {"announced over the limit",
         [&] {
             Offer(Newer, file);
             server.Set("/files/update.zip", {.Body = file,
                                              .AnnouncedLength = UpdateClient::MaxDownloadBytes + 1,
                                              .Stall = true});
         },
         UpdateError::TooLarge},
        {"cut short",
         [&] {
             server.Set("/files/update.zip", {.Body = file, .AnnouncedLength = file.size() + 10});
         },
         UpdateError::NoConnection},
        {"no longer newer", [&] { Offer(Running, file); }, UpdateError::NotNewer},
    };
    for (const Case& c : cases) {
        events.clear();
        failure.reset();
        Offer(Newer, file);
        c.serve();
        Download();
        EXPECT_EQ(failure, c.error) << c.what << "\n" << events.join('\n').toStdString();
        EXPECT_FALSE(events.join('\n').contains("AfterDownload")) << c.what;
        ExpectOlderFileIntact();
    }
}

TEST_F(UpdateClientTest, RedirectsAreFollowedAtMostFiveTimes) {
    for (int i = 0; i < 5; ++i) {
        server.Set(QString("/hop%1").arg(i),
                   {.Status = 302,
                    .Location = server.Url(QString("/hop%1").arg(i + 1)).toString().toLatin1()});
    }
    server.Set("/hop5",
               {.Body = Page(Newer, Sign(Newer, "zip contents of the new version").toLatin1())});
    server.Set("/Updates/BrastelinUpdate.htm", {.Body = Meta("mxRedirection", "/hop0")});
    server.Set("/loop", {.Status = 302, .Location = "/loop"});

    Check(); // one page redirection and five HTTP redirects: six in all
    EXPECT_EQ(failure, UpdateError::TooManyRedirections);
    EXPECT_EQ(server.Requests("/hop4"), 1);
    EXPECT_EQ(server.Requests("/hop5"), 0);

    failure.reset();
    server.Set("/Updates/BrastelinUpdate.htm", {.Status = 302, .Location = "/hop1"});
    Download(); // five HTTP redirects
    EXPECT_FALSE(failure) << events.join('\n').toStdString();

    for (const char* loop : {"/loop", "/page-loop"}) {
        failure.reset();
        server.Set("/page-loop", {.Body = Meta("mxRedirection", "page-loop")});
        server.Set("/Updates/BrastelinUpdate.htm", {.Status = 302, .Location = loop});
        const int before = server.Requests(loop);
        Check();
        EXPECT_EQ(failure, UpdateError::TooManyRedirections) << loop;
        EXPECT_EQ(server.Requests(loop) - before, UpdateClient::MaxRedirections) << loop;
    }
}

TEST_F(UpdateClientTest, PlainHttpIsRefusedUnlessTheTestSwitchAllowsItToLoopback) {
    Run([](UpdateClient& client) { client.CheckForUpdate(); }, {keys.Public, false, 500ms});
    EXPECT_EQ(failure, UpdateError::NotSecure);
    EXPECT_EQ(server.Requests("/Updates/BrastelinUpdate.htm"), 0);

    const QByteArray signature = Sign(Newer, "zip").toLatin1();
    struct Case {
        const char* what;
        LoopbackServer::Answer page;
    } cases[] = {
        {"a redirect to plain http",
         {.Status = 302, .Location = "http://example.org/Updates/BrastelinUpdate.htm"}},
        {"a page redirection to plain http",
         {.Body = Meta("mxRedirection", "http://example.org/Updates/BrastelinUpdate.htm")}},
        {"a download over plain http",
         {.Body = Page(Newer, signature).replace("/files/update.zip", "http://example.org/u.zip")}},
        {"a download from a file",
         {.Body = Page(Newer, signature).replace("/files/update.zip", "file:///etc/passwd")}},
    };
    for (const Case& c : cases) {
        failure.reset();
        server.Set("/Updates/BrastelinUpdate.htm", c.page);
        Download();
        EXPECT_EQ(failure, UpdateError::NotSecure) << c.what;
        ExpectOlderFileIntact();
    }
}

TEST_F(UpdateClientTest, AServerThatStopsAnsweringTimesOut) {
    const QByteArray file(1000, 'z');
    for (const char* path : {"/Updates/BrastelinUpdate.htm", "/files/update.zip"}) {
        failure.reset();
        Offer(Newer, file);
        const bool isFile = path == QString("/files/update.zip");
        server.Set(path, {.Body = isFile ? file : Page(Newer, ""), .Stall = true});
        Download();
        EXPECT_EQ(failure, UpdateError::TimedOut) << path;
        ExpectOlderFileIntact();
    }
}

TEST_F(UpdateClientTest, AFileThatCannotBeWrittenIsReported) {
    Download(); // nothing in the way
    failure.reset();
    Run([this](UpdateClient& client) { client.DownloadTo(folder.filePath("missing/u.zip")); });
    EXPECT_EQ(failure, UpdateError::CannotWrite);
    EXPECT_TRUE(events.last().contains("missing/u.zip")) << events.last().toStdString();
}

TEST_F(UpdateClientTest, APageForAnotherProductIsRefusedEvenWhenItsFileIsSignedForIt) {
    const QByteArray file = "zip contents of the viewer";
    server.Set("/Updates/BrastelinUpdate.htm",
               {.Body = Page(Newer, Sign(Newer, file, "Brastelin Viewer").toLatin1(),
                             "Brastelin Viewer")});
    server.Set("/files/update.zip", {.Body = file});
    for (bool download : {false, true}) {
        events.clear();
        failure.reset();
        download ? Download() : Check();
        EXPECT_EQ(failure, UpdateError::OtherProduct) << download;
        EXPECT_EQ(events.first(), "AfterGetInfo");
        EXPECT_FALSE(events.join('\n').contains("UpdateAvailable")) << download;
    }
    EXPECT_EQ(server.Requests("/files/update.zip"), 0);
    ExpectOlderFileIntact();
}

// The headers of a redirect or an error say all; a body that never ends must not hold it up.
TEST_F(UpdateClientTest, TheBodiesOfRedirectsAndErrorsAreNotWaitedFor) {
    const QByteArray endless(64 * 1024, 'x');
    const qint64 huge = qint64{12} << 30;
    struct Case {
        const char* what;
        LoopbackServer::Answer page;
        std::optional<UpdateError> error;
        const char* detail;
    } cases[] = {
        {"a redirect",
         {.Status = 302,
          .Body = endless,
          .Location = "/real",
          .AnnouncedLength = huge,
          .Stall = true},
         std::nullopt,
         ""},
        {"an unannounced redirect body",
         {.Status = 302,
          .Body = endless,
          .Location = "/real",
          .WithoutLength = true,
          .Stall = true},
         std::nullopt,
         ""},
        {"an error",
         {.Status = 404, .Body = endless, .AnnouncedLength = huge, .Stall = true},
         UpdateError::NoConnection,
         "answered 404"},
        {"a redirect to nowhere",
         {.Status = 302, .Body = endless, .AnnouncedLength = huge, .Stall = true},
         UpdateError::NoConnection,
         "without the address to go to"},
    };
    Offer(Newer, "zip");
    server.Set("/real", {.Body = Page(Newer, Sign(Newer, "zip").toLatin1())});
    for (const Case& c : cases) {
        events.clear();
        failure.reset();
        server.Set("/Updates/BrastelinUpdate.htm", c.page);
        Check();
        EXPECT_EQ(failure, c.error) << c.what << "\n" << events.join('\n').toStdString();
        EXPECT_TRUE(events.last().contains(c.detail))
            << c.what << ": " << events.last().toStdString();
    }
}

TEST_F(UpdateClientTest, ADownloadIsReadInBoundedBlocks) {
    const QByteArray file(5 * UpdateClient::ReadBufferBytes, 'z');
    Offer(Newer, file);
    Download();
    EXPECT_FALSE(failure) << events.join('\n').toStdString();
    qint64 before = 0;
    for (const auto& [total, done] : progress) {
        EXPECT_LE(done - before, UpdateClient::ReadBufferBytes);
        before = done;
    }
    EXPECT_EQ(before, file.size());
}

// A byte now and then never trips the stall timeout; the deadline and the rate end it.
TEST_F(UpdateClientTest, ATrickleEndsAtThePageDeadlineOrBelowTheLeastRate) {
    const QByteArray file(2000, 'z');
    UpdateConnection connection = Connection();
    connection.PageDeadline = 300ms;
    connection.RateGrace = 300ms;
    connection.LeastBytesPerSecond = 1000;
    struct Case {
        const char* path;
        UpdateError error;
        const char* detail;
    } cases[] = {
        {"/Updates/BrastelinUpdate.htm", UpdateError::TimedOut, "not read within 0.3 seconds"},
        {"/files/update.zip", UpdateError::TooSlow, "at least 1000 bytes a second"},
    };
    for (const Case& c : cases) {
        events.clear();
        failure.reset();
        Offer(Newer, file);
        const bool isFile = c.path == QString("/files/update.zip");
        server.Set(c.path, {.Body = isFile ? file : Page(Newer, Sign(Newer, file).toLatin1()),
                            .TrickleMs = 20});
        Run([this](UpdateClient& client) { client.DownloadTo(Target()); }, connection);
        EXPECT_EQ(failure, c.error) << c.path << "\n" << events.join('\n').toStdString();
        EXPECT_TRUE(events.last().contains(c.detail)) << events.last().toStdString();
        ExpectOlderFileIntact();
    }
}

TEST_F(UpdateClientTest, UnfinishedFilesOfEarlierDownloadsAreRemoved) {
    for (const char* leftover :
         {"BrastelinUpdate.zip.0123456789ab.tmp", "Other.zip.a1b2c3d4e5f6.tmp"}) {
        QFile file(folder.filePath(leftover));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    Download();
    EXPECT_FALSE(failure) << events.join('\n').toStdString();
    EXPECT_EQ(FolderFiles(), QStringList{"BrastelinUpdate.zip"});
}

TEST_F(UpdateClientTest, AConnectionLostAfterTheHeadersSaysSo) {
    const QByteArray file(4000, 'z');
    Offer(Newer, file);
    server.Set("/files/update.zip", {.Body = file, .CloseEarly = true});
    Download();
    EXPECT_EQ(failure, UpdateError::NoConnection);
    EXPECT_FALSE(events.last().contains("answered")) << events.last().toStdString();
    ExpectOlderFileIntact();
}

TEST_F(UpdateClientTest, AMalformedSignatureIsRefusedBeforeTheFileIsFetched) {
    for (const QByteArray& signature : {QByteArray("not base64!"), QByteArray("c2lnbmF0dXJl"),
                                        Sign(Newer, "zip").toLatin1() + "AAAA"}) {
        failure.reset();
        server.Set("/Updates/BrastelinUpdate.htm", {.Body = Page(Newer, signature)});
        Download();
        EXPECT_EQ(failure, UpdateError::SignatureRefused) << signature.toStdString();
    }
    EXPECT_EQ(server.Requests("/files/update.zip"), 0);
    ExpectOlderFileIntact();
}

} // namespace
} // namespace brastelin
