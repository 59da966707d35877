#pragma once

#include "Platform/UrlOpener.h"

namespace vantrel {

// Opens URLs with the desktop's preferred application (xdg-open behind
// QDesktopServices) and shows folders through the file manager's D-Bus
// interface (org.freedesktop.FileManager1).
class DesktopUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override;
    bool showFolder(const QString& path) override;
};

}  // namespace vantrel
