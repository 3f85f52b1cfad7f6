#pragma once

#include "update/update_page.h"
#include "update/update_signature.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace brastelin {

class AtomicFileWriter;

// Where the program looks for its update unless the settings file names another page.
inline constexpr const char* DefaultUpdatePage =
    "https://www.brastelin.org/Updates/BrastelinUpdate.htm";

// The product whose updates the client takes: the page must name it, and the signature covers it.
inline constexpr const char* UpdateProductName = "Brastelin";

// What kept a check or a download from succeeding.
enum class UpdateError {
    NoConnection,        // the server could not be reached, answered with an error or broke off
    NotSecure,           // an address that is not https
    TooManyRedirections, // more than MaxRedirections, counting pages and HTTP redirects
    BadPage,             // a page over the size limit or without what a download needs
    MissingVersion,      // a page without product name or version, or a version not comparable
    OtherProduct,        // a page that offers another product than UpdateProductName
    NotNewer,            // a download asked for while the page offers no newer version
    TimedOut,            // no data for the stall time, or the page not read by its deadline
    TooSlow,             // a download below the least average rate
    TooLarge,            // a download over the size limit or beyond its announced size
    SignatureRefused,    // a download without a signature or one that does not verify
    CannotWrite,         // the chosen file could not be written
};

// How the client reaches the server and whose signature it trusts, and how long it waits. Tests
// supply their own key and short limits, and may fetch plain http from the loopback address; the
// program never does.
struct UpdateConnection {
    UpdatePublicKey Key = BuiltInUpdateKey();
    bool PlainHttpToLoopback = false;
    std::chrono::milliseconds StallTimeout{30000};
    // The page, its redirections included, must be read within this time.
    std::chrono::milliseconds PageDeadline{60000};
    // Once RateGrace has passed, a download must have kept this average rate since it began.
    qint64 LeastBytesPerSecond = 4096;
    std::chrono::milliseconds RateGrace{30000};

    static UpdatePublicKey BuiltInUpdateKey();
};

// Reads the update information page and downloads the update it offers, asynchronously on the
// thread's event loop. Every address, redirect included, must be https. Redirects and error
// answers are acted on from their headers; their bodies are never read. A download is read in
// blocks of at most ReadBufferBytes and written to a temporary file beside the chosen one, which
// replaces it only once its signature verifies; the unfinished files of downloads that were cut
// off by the end of the program are removed at the next download into the folder. Deleting the
// client abandons what it was doing and leaves no temporary file.
class UpdateClient : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 MaxPageBytes = 64 * 1024;
    static constexpr qint64 MaxDownloadBytes = qint64{512} * 1024 * 1024;
    static constexpr int MaxRedirections = 5;
    static constexpr qint64 ReadBufferBytes = 1024 * 1024;

    UpdateClient(QUrl page, QString runningVersion, UpdateConnection connection,
                 QObject* parent = nullptr);
    ~UpdateClient() override;

    // Reads the page: AfterGetInfo follows in any case, then UpdateAvailable when the page offers
    // a newer version, or Failed when it could not be read or lacks the product or the version.
    void CheckForUpdate();
    // Reads the page again as CheckForUpdate does, then fetches the file it offers into `file`:
    // BeforeDownload, Download after each block, and AfterDownload once the file is verified and
    // in place; Failed instead when anything goes wrong, the file at that path left as it was.
    void DownloadTo(const QString& file);

    const UpdatePage& Info() const { return info_; }
    const QString& RunningVersion() const { return runningVersion_; }
    bool Busy() const { return step_ != Step::Idle; }
    // Whether the work under way is a download, its page read included.
    bool Downloading() const { return Busy() && !file_.isEmpty(); }

signals:
    void AfterGetInfo();
    void UpdateAvailable(const QString& actualVersion, const QString& newVersion);
    void BeforeDownload(const QString& file);
    void Download(qint64 total, qint64 downloaded);
    void AfterDownload(const QString& file);
    void Failed(brastelin::UpdateError error, const QString& detail);

private:
    enum class Step { Idle, Page, File };

    void ReadPage();
    void Fetch(const QUrl& url);
    void Follow(const QUrl& target);
    void MetaDataChanged();
    void ReadyRead();
    bool Take(const QByteArray& block);
    void Finished();
    void ActOnStatus();
    QNetworkReply* Release();
    void PageFinished(const QUrl& url);
    void PageRead(const UpdatePage& page, const QUrl& url);
    void StartFile(const QUrl& pageUrl);
    void FileFinished();
    void Fail(UpdateError error, const QString& detail);
    void FailTooLarge();
    void Drop();
    qint64 Limit() const;

    QUrl page_;
    QString runningVersion_;
    UpdateConnection connection_;
    QNetworkAccessManager* network_;
    QPointer<QNetworkReply> reply_;
    QTimer stall_;
    QTimer pageDeadline_;
    QElapsedTimer fileClock_;

    Step step_ = Step::Idle;
    UpdatePage info_;
    int redirections_ = 0;
    QByteArray pageBytes_;

    // The download under way.
    QString file_;
    std::unique_ptr<AtomicFileWriter> writer_;
    std::unique_ptr<SignedUpdate> signed_;
    UpdateSignature signature_{};
    qint64 announced_ = -1;
    qint64 received_ = 0;
};

} // namespace brastelin
