#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace vantrel {

// Hands URLs and folders to the desktop's preferred applications.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    virtual bool openUrl(const QUrl& url) = 0;
    // Shows the folder in the desktop's file manager.
    virtual bool showFolder(const QString& path) = 0;
    // Shows a file selected in the desktop's file manager or, when no file
    // manager answers, opens the folder that holds it. Returns at once;
    // `done` (when given) learns later, on the caller's thread, whether
    // either was shown.
    using RevealDone = std::function<void(bool shown)>;
    virtual void revealItem(const QString& path, RevealDone done) = 0;
};

}  // namespace vantrel
