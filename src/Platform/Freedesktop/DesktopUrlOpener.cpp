#include "Platform/Freedesktop/DesktopUrlOpener.h"

#include <QDesktopServices>

namespace vantrel {

bool DesktopUrlOpener::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

bool DesktopUrlOpener::showFolder(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

}  // namespace vantrel
