#include "update/update_client.h"

#include "persistence/safe_file.h"
#include "update/built_in_key.h"
#include "update/version_compare.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <exception>
#include <filesystem>

namespace brastelin {

namespace {

bool IsLoopback(const QUrl& url) {
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

int StatusOf(QNetworkReply* reply) {
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

QString Shown(const QUrl& url) {
    return url.toDisplayString(QUrl::RemoveUserInfo);
}

} // namespace

UpdatePublicKey UpdateConnection::BuiltInUpdateKey() {
    return *PublicKeyOf(BuiltInUpdateKeyBase64);
}

UpdateClient::UpdateClient(QUrl page, QString runningVersion, UpdateConnection connection,
                           QObject* parent)
    : QObject(parent), page_(std::move(page)), runningVersion_(std::move(runningVersion)),
      connection_(connection), network_(new QNetworkAccessManager(this)) {
    // Redirects are followed here, so each one is checked and counted.
    network_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    stall_.setSingleShot(true);
    stall_.setInterval(connection_.StallTimeout);
    connect(&stall_, &QTimer::timeout, this, [this] {
        Fail(UpdateError::TimedOut,
             tr("No data for %1 seconds.").arg(connection_.StallTimeout.count() / 1000.0));
    });
    // A server may keep a page coming a byte at a time, never quite stalling.
    pageDeadline_.setSingleShot(true);
    pageDeadline_.setInterval(connection_.PageDeadline);
    connect(&pageDeadline_, &QTimer::timeout, this, [this] {
        Fail(UpdateError::TimedOut, tr("The update page was not read within %1 seconds.")
                                        .arg(connection_.PageDeadline.count() / 1000.0));
    });
}

UpdateClient::~UpdateClient() {
    Drop();
}

void UpdateClient::CheckForUpdate() {
    Drop();
    file_.clear();
    ReadPage();
}

void UpdateClient::DownloadTo(const QString& file) {
    Drop();
    file_ = file;
    ReadPage();
}

void UpdateClient::ReadPage() {
    step_ = Step::Page;
    redirections_ = 0;
    pageDeadline_.start();
    Fetch(page_);
}

void UpdateClient::Fetch(const QUrl& url) {
    const bool secure = url.isValid() && url.scheme() == u"https" && !url.host().isEmpty();
    const bool allowedPlain =
        connection_.PlainHttpToLoopback && url.scheme() == u"http" && IsLoopback(url);
    if (!secure && !allowedPlain) {
        Fail(UpdateError::NotSecure, tr("Not https: %1").arg(Shown(url)));
        return;
    }
    pageBytes_.clear();
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    reply_ = network_->get(request);
    reply_->setReadBufferSize(ReadBufferBytes);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &UpdateClient::MetaDataChanged);
    connect(reply_, &QNetworkReply::readyRead, this, &UpdateClient::ReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &UpdateClient::Finished);
    stall_.start();
}

// Counts a redirection and fetches its target, unless the chain got too long.
void UpdateClient::Follow(const QUrl& target) {
    if (++redirections_ > MaxRedirections) {
        Fail(UpdateError::TooManyRedirections, tr("More than %1 redirections, the last to %2")
                                                   .arg(MaxRedirections)
                                                   .arg(Shown(target)));
        return;
    }
    Fetch(target);
}

qint64 UpdateClient::Limit() const {
    if (step_ == Step::Page) {
        return MaxPageBytes;
    }
    return announced_ >= 0 ? std::min(announced_, MaxDownloadBytes) : MaxDownloadBytes;
}

void UpdateClient::MetaDataChanged() {
    if (StatusOf(reply_) >= 300) {
        ActOnStatus();
        return;
    }
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    const qint64 declared = length.isValid() ? length.toLongLong() : -1;
    const qint64 limit = step_ == Step::Page ? MaxPageBytes : MaxDownloadBytes;
    if (declared > limit) {
        FailTooLarge();
        return;
    }
    if (step_ == Step::File) {
        announced_ = declared;
    }
}

void UpdateClient::ReadyRead() {
    stall_.start();
    if (StatusOf(reply_) >= 300) {
        ActOnStatus();
        return;
    }
    while (reply_ && reply_->bytesAvailable() > 0) {
        if (!Take(reply_->read(ReadBufferBytes))) {
            return;
        }
    }
}

// Adds a block to the page or the download; false when that ended the transfer.
bool UpdateClient::Take(const QByteArray& block) {
    const qint64 total = (step_ == Step::Page ? pageBytes_.size() : received_) + block.size();
    if (total > Limit()) {
        FailTooLarge();
        return false;
    }
    if (step_ == Step::Page) {
        pageBytes_ += block;
        return true;
    }
    try {
        writer_->Write(block.constData(), static_cast<size_t>(block.size()));
    } catch (const std::exception& error) {
        Fail(UpdateError::CannotWrite, QString::fromUtf8(error.what()));
        return false;
    }
    signed_->Add(block.constData(), static_cast<size_t>(block.size()));
    received_ = total;
    emit Download(announced_, received_);
    // A trickle never stalls; it is held to an average rate instead.
    const qint64 elapsed = fileClock_.elapsed();
    if (elapsed > connection_.RateGrace.count() &&
        received_ * 1000 < connection_.LeastBytesPerSecond * elapsed) {
        Fail(UpdateError::TooSlow, tr("%1 bytes in %2 seconds; at least %3 bytes a second are "
                                      "needed.")
                                       .arg(received_)
                                       .arg(elapsed / 1000.0)
                                       .arg(connection_.LeastBytesPerSecond));
        return false;
    }
    return true;
}

void UpdateClient::Finished() {
    if (StatusOf(reply_) >= 300) {
        ActOnStatus();
        return;
    }
    QNetworkReply* reply = Release();
    if (reply->error() != QNetworkReply::NoError) {
        Fail(UpdateError::NoConnection, reply->errorString());
        return;
    }
    step_ == Step::Page ? PageFinished(reply->url()) : FileFinished();
}

// A redirect or an error answer: its status and headers say everything, so its body, which may
// be endless, is not read.
void UpdateClient::ActOnStatus() {
    const int status = StatusOf(reply_);
    const QString answer =
        tr("The server answered %1 %2")
            .arg(status)
            .arg(reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    const QUrl target = QUrl::fromEncoded(reply_->rawHeader("Location"));
    const QUrl url = reply_->url();
    Release();
    if (status >= 400) {
        Fail(UpdateError::NoConnection, answer + u'.');
    } else if (target.isEmpty()) {
        Fail(UpdateError::NoConnection, tr("%1 without the address to go to.").arg(answer));
    } else {
        Follow(url.resolved(target));
    }
}

// Takes the reply out of the client and abandons its transfer: it is deleted once control is
// back in the event loop, so it may still be read until then.
QNetworkReply* UpdateClient::Release() {
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    stall_.stop();
    reply->disconnect(this);
    reply->deleteLater(); // which ends its transfer; abort() would report a second error
    return reply;
}

void UpdateClient::PageFinished(const QUrl& url) {
    const UpdatePage page = ReadUpdatePage(QString::fromUtf8(pageBytes_));
    pageBytes_.clear();
    if (!page.Redirection.isEmpty()) {
        Follow(url.resolved(QUrl(page.Redirection)));
        return;
    }
    PageRead(page, url);
}

void UpdateClient::PageRead(const UpdatePage& page, const QUrl& url) {
    pageDeadline_.stop();
    info_ = page;
    step_ = file_.isEmpty() ? Step::Idle : Step::File;
    emit AfterGetInfo();
    if (info_.ProductName.isEmpty() || info_.Version.isEmpty()) {
        Fail(UpdateError::MissingVersion, info_.ProductName.isEmpty()
                                              ? tr("The page gives no product name.")
                                              : tr("The page gives no version."));
        return;
    }
    if (info_.ProductName != QLatin1String(UpdateProductName)) {
        Fail(UpdateError::OtherProduct,
             tr("It offers \"%1\", not %2.").arg(info_.ProductName, UpdateProductName));
        return;
    }
    const std::optional<bool> newer = IsNewerVersion(info_.Version, runningVersion_);
    if (!newer) {
        Fail(UpdateError::MissingVersion, tr("\"%1\" is not a version number.").arg(info_.Version));
        return;
    }
    if (*newer) {
        emit UpdateAvailable(runningVersion_, info_.Version);
    }
    if (!file_.isEmpty()) {
        if (!*newer) {
            Fail(UpdateError::NotNewer,
                 tr("The web offers no version newer than %1.").arg(runningVersion_));
            return;
        }
        StartFile(url);
    }
}

void UpdateClient::StartFile(const QUrl& pageUrl) {
    if (info_.Download.isEmpty()) {
        Fail(UpdateError::BadPage, tr("The page names no download file."));
        return;
    }
    if (info_.Signature.isEmpty()) {
        Fail(UpdateError::SignatureRefused, tr("The page carries no signature."));
        return;
    }
    // Known before a single byte is fetched: a signature that cannot verify anything.
    const auto signature = SignatureOf(info_.Signature.toStdString());
    if (!signature) {
        Fail(UpdateError::SignatureRefused, tr("The page's signature is not a signature."));
        return;
    }
    signature_ = *signature;
    step_ = Step::File;
    redirections_ = 0;
    announced_ = -1;
    received_ = 0;
    emit BeforeDownload(file_);
    const std::filesystem::path file(file_.toStdU16String());
    RemoveTemporaryLeftovers(file.parent_path());
    try {
        writer_ = std::make_unique<AtomicFileWriter>(file);
    } catch (const std::exception& error) {
        Fail(UpdateError::CannotWrite, QString::fromUtf8(error.what()));
        return;
    }
    signed_ = std::make_unique<SignedUpdate>(UpdateProductName, info_.Version.toStdString());
    fileClock_.start();
    Fetch(pageUrl.resolved(QUrl(info_.Download)));
}

void UpdateClient::FileFinished() {
    if (announced_ >= 0 && received_ != announced_) {
        Fail(UpdateError::NoConnection,
             tr("The download ended after %1 of %2 bytes.").arg(received_).arg(announced_));
        return;
    }
    if (!signed_->Verify(signature_, connection_.Key)) {
        Fail(UpdateError::SignatureRefused,
             tr("The file is not the one signed for version %1.").arg(info_.Version));
        return;
    }
    try {
        writer_->Commit();
    } catch (const std::exception& error) {
        Fail(UpdateError::CannotWrite, QString::fromUtf8(error.what()));
        return;
    }
    writer_.reset();
    signed_.reset();
    step_ = Step::Idle;
    emit AfterDownload(file_);
}

// A page that could not be read still ends with AfterGetInfo, with nothing from the page.
void UpdateClient::Fail(UpdateError error, const QString& detail) {
    const bool pageUnread = step_ == Step::Page;
    Drop();
    if (pageUnread) {
        info_ = UpdatePage{};
        emit AfterGetInfo();
    }
    emit Failed(error, detail);
}

void UpdateClient::FailTooLarge() {
    if (step_ == Step::Page) {
        Fail(UpdateError::BadPage, tr("The page is larger than %1 KiB.").arg(MaxPageBytes / 1024));
    } else if (announced_ >= 0) {
        Fail(UpdateError::TooLarge, tr("The file is larger than its announced size."));
    } else {
        Fail(UpdateError::TooLarge,
             tr("The file is larger than %1 MiB.").arg(MaxDownloadBytes / (1024 * 1024)));
    }
}

// Abandons the transfer under way; the temporary file of a download goes with its writer.
void UpdateClient::Drop() {
    stall_.stop();
    pageDeadline_.stop();
    if (reply_) {
        Release();
    }
    writer_.reset();
    signed_.reset();
    pageBytes_.clear();
    step_ = Step::Idle;
}

} // namespace brastelin
