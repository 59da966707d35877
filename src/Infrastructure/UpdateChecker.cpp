#include "Infrastructure/UpdateChecker.h"

#include "Core/Json/JsonError.h"
#include "Infrastructure/BundleInfo.h"
#include "Infrastructure/VersionComparison.h"
#include "Platform/ConsoleLog.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace vantrel {

namespace {
constexpr int requestTimeoutMilliseconds = 10'000;
// A manifest is a few hundred bytes; a host that sends more than this is
// not sending one, and we stop reading instead of holding it all in memory.
constexpr qint64 maximumManifestBytes = 1 << 20;
const char* const tooLargeProperty = "vantrel.manifestTooLarge";
}

QUrl UpdateChecker::defaultManifestUrl() { return manifestUrlForHost(QStringLiteral(VANTREL_UPDATE_HOST)); }

QUrl UpdateChecker::manifestUrlForHost(const QString& host)
{
    if (host.trimmed().isEmpty()) return {};
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host.trimmed());
    url.setPath(QStringLiteral("/Vantrel/update-manifest.json"));
    return url;
}

UpdateChecker::UpdateChecker(QObject* parent)
    : UpdateChecker(defaultManifestUrl(), BundleInfo::main().currentVersion(), parent)
{
}

UpdateChecker::UpdateChecker(QUrl manifestUrl, QString currentVersion, QObject* parent)
    : QObject(parent), manifestUrl_(std::move(manifestUrl)), currentVersion_(std::move(currentVersion))
{
    checkForUpdates();
}

UpdateChecker::~UpdateChecker() = default;

void UpdateChecker::setUpdateAvailable(bool available)
{
    if (updateAvailable_ == available) return;
    updateAvailable_ = available;
    emit stateChanged();
}

void UpdateChecker::checkForUpdates()
{
    if (isChecking_ || !checksForUpdates()) return;
    isChecking_ = true;
    error_.reset();
    emit stateChanged();
    // The request leaves on the next turn of the event loop: the first one
    // loads the TLS backend, which need not hold up the first window.
    QTimer::singleShot(0, this, &UpdateChecker::sendRequest);
}

void UpdateChecker::holdRequests() { held_ = true; }

void UpdateChecker::releaseRequests()
{
    held_ = false;
    if (!requestWaiting_) return;
    requestWaiting_ = false;
    sendRequest();
}

void UpdateChecker::sendRequest()
{
    if (held_) {
        requestWaiting_ = true;
        return;
    }
    if (!network_) network_ = new QNetworkAccessManager(this);
    QNetworkRequest request(manifestUrl_);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(requestTimeoutMilliseconds);
    QNetworkReply* reply = network_->get(request);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received <= maximumManifestBytes || reply->property(tooLargeProperty).toBool()) return;
        reply->setProperty(tooLargeProperty, true);
        reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        finish(reply);
    });
}

void UpdateChecker::finish(QNetworkReply* reply)
{
    if (reply->property(tooLargeProperty).toBool()) {
        const QString text = QStringLiteral("The update information is larger than 1 MB; it was not read.");
        fail(text, text);
        return;
    }
    // An HTTP answer of any status goes on to decoding; only a failed
    // transfer (no answer at all) ends the check here.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        fail(reply->errorString() + QStringLiteral(" (network error ") + QString::number(reply->error())
                 + QLatin1Char(')'),
             reply->errorString());
        return;
    }
    ConsoleLog::write("Update check status: " + std::to_string(status.toInt()));

    const QByteArray body = reply->readAll();
    UpdateManifest manifest;
    try {
        manifest = UpdateManifest::decode(std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
    } catch (const json::DecodeError& decodeError) {
        const QString what = QString::fromUtf8(decodeError.what());
        fail(QStringLiteral("DecodeError: ") + what,
             QStringLiteral("The update information could not be read: ") + what);
        return;
    }

    ConsoleLog::write("Fetched manifest version: " + manifest.latestVersion);
    ConsoleLog::write("Current app version: " + currentVersion_.toStdString());
    if (isNewerVersion(QString::fromStdString(manifest.latestVersion), currentVersion_)) {
        ConsoleLog::write("Update available!");
        updateAvailable_ = true;
        latestManifest_ = std::move(manifest);
    } else {
        ConsoleLog::write("No update available.");
        updateAvailable_ = false;
    }
    lastChecked_ = QDateTime::currentDateTime();
    isChecking_ = false;
    emit stateChanged();
}

void UpdateChecker::fail(const QString& description, const QString& readable)
{
    ConsoleLog::write("Update check failed: " + description.toStdString());
    error_ = readable;
    isChecking_ = false;
    emit stateChanged();
}

}  // namespace vantrel
