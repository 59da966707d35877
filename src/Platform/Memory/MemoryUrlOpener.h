#pragma once

#include "Platform/UrlOpener.h"

#include <vector>

namespace vantrel {

// Records the URLs and folders it is asked to open.
class MemoryUrlOpener final : public UrlOpener {
public:
    bool openSucceeds = true;
    bool showSucceeds = true;
    bool revealSucceeds = true;
    std::vector<QUrl> openedUrls;
    std::vector<QString> shownFolders;
    std::vector<QString> revealedItems;

    bool openUrl(const QUrl& url) override
    {
        if (openSucceeds) openedUrls.push_back(url);
        return openSucceeds;
    }
    bool showFolder(const QString& path) override
    {
        if (showSucceeds) shownFolders.push_back(path);
        return showSucceeds;
    }
    void revealItem(const QString& path, RevealDone done) override
    {
        if (revealSucceeds) revealedItems.push_back(path);
        if (done) done(revealSucceeds);
    }
};

}  // namespace vantrel
