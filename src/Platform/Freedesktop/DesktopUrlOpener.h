#pragma once

#include "Platform/UrlOpener.h"

namespace vantrel {

// Opens URLs with the desktop's preferred application (xdg-open behind
// QDesktopServices) and shows folders and files through the file manager's
// D-Bus interface (org.freedesktop.FileManager1). No shell is involved.
class DesktopUrlOpener final : public UrlOpener {
public:
    // `busConnection` names a D-Bus connection made with
    // QDBusConnection::connectToBus; empty for the session bus.
    explicit DesktopUrlOpener(QString busConnection = QString());

    bool openUrl(const QUrl& url) override;
    bool showFolder(const QString& path) override;
    // Asks the file manager without waiting for it, so that a file manager
    // that starts slowly never stalls the caller; a refusal or no answer
    // opens the file's folder instead. `done` learns whether either worked.
    void revealItem(const QString& path, RevealDone done) override;

private:
    QString busConnection_;
};

}  // namespace vantrel
