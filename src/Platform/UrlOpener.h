#pragma once

#include <QString>
#include <QUrl>

namespace vantrel {

// Hands URLs and folders to the desktop's preferred applications.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    virtual bool openUrl(const QUrl& url) = 0;
    // Shows the folder in the desktop's file manager.
    virtual bool showFolder(const QString& path) = 0;
};

}  // namespace vantrel
