#pragma once

#include "Infrastructure/UpdateManifest.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace vantrel {

// Tells whether a newer Vantrel exists: fetches the update manifest, compares
// its latest version with this build's and publishes the outcome. Every
// checker with an address starts one check when it is made; one without
// (a build without an update host) never sends a request, so the network
// and TLS libraries are never loaded. Main thread only.
class UpdateChecker : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool updateAvailable READ updateAvailable WRITE setUpdateAvailable NOTIFY stateChanged)
    Q_PROPERTY(bool isChecking READ isChecking NOTIFY stateChanged)

public:
    // Where this build looks for the manifest: https on the host set when the
    // build was configured, path "/Vantrel/update-manifest.json"; an empty
    // address when the build has no update host (the default).
    static QUrl defaultManifestUrl();
    static QUrl manifestUrlForHost(const QString& host);

    // The application's checker: the build's manifest address and version.
    explicit UpdateChecker(QObject* parent = nullptr);
    // A checker on another address and version (tests, previews).
    UpdateChecker(QUrl manifestUrl, QString currentVersion, QObject* parent = nullptr);
    ~UpdateChecker() override;

    bool updateAvailable() const { return updateAvailable_; }
    // The main window's "Dismiss" clears it; the manifest stays.
    void setUpdateAvailable(bool available);
    // The manifest that last announced a newer version; a later check that
    // finds none leaves it.
    const std::optional<UpdateManifest>& latestManifest() const { return latestManifest_; }
    // When the last successful check ended.
    const std::optional<QDateTime>& lastChecked() const { return lastChecked_; }
    bool isChecking() const { return isChecking_; }
    // The readable text of the last failed check; cleared when a check starts.
    const std::optional<QString>& error() const { return error_; }

    const QUrl& manifestUrl() const { return manifestUrl_; }
    // False for a checker without an address: it never checks, and the
    // windows that offer a check say so in these words.
    bool checksForUpdates() const { return !manifestUrl_.isEmpty(); }
    static constexpr const char* notCheckingText = "This build does not check for updates.";
    const QString& currentVersion() const { return currentVersion_; }

    // Starts a check unless one is running or there is no address; the
    // outcome arrives later on the main thread.
    void checkForUpdates();

    // While held, a check that starts waits with its request (the first one
    // loads the network and TLS libraries) until the hold ends; the checker
    // reports it as checking meanwhile. The application holds the launch
    // check until its first window is on screen.
    void holdRequests();
    void releaseRequests();

signals:
    void stateChanged();

private:
    void sendRequest();
    void finish(QNetworkReply* reply);
    void fail(const QString& description, const QString& readable);

    QUrl manifestUrl_;
    QString currentVersion_;
    QNetworkAccessManager* network_ = nullptr;  // made with the first request
    bool held_ = false;
    bool requestWaiting_ = false;

    bool updateAvailable_ = false;
    std::optional<UpdateManifest> latestManifest_;
    std::optional<QDateTime> lastChecked_;
    bool isChecking_ = false;
    std::optional<QString> error_;
};

}  // namespace vantrel
