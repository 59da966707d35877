#pragma once

#include "Platform/UrlOpener.h"

namespace vantrel {

// Opens URLs and folders with the desktop's preferred applications
// (xdg-open through QDesktopServices).
class DesktopUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override;
    bool showFolder(const QString& path) override;
};

}  // namespace vantrel
