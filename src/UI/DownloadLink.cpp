#include "UI/DownloadLink.h"

#include "Platform/Platform.h"
#include "Platform/UrlOpener.h"

#include <QUrl>

namespace vantrel {

bool openDownloadLink(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) return false;
    return Platform::urlOpener().openUrl(url);
}

}  // namespace vantrel
