#include "UI/DownloadLink.h"

#include "Platform/Platform.h"
#include "Platform/UrlOpener.h"

#include <QUrl>

namespace vantrel {

std::optional<QString> openDownloadLink(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return QStringLiteral("The update gives no https address to download from.");
    if (!Platform::urlOpener().openUrl(url)) return QStringLiteral("No application on this desktop opens web links.");
    return std::nullopt;
}

}  // namespace vantrel
