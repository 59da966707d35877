#include "UI/Icons/AppIcon.h"

#include <QIcon>
#include <QImage>

#include <vector>

namespace vantrel {

namespace {

QPixmap find(int size, const QString& resourcePath, const QString& name)
{
    for (const int rendition : AppIcon::renditionSizes)
        if (rendition >= size)
            if (const QImage image(AppIcon::renditionPath(resourcePath, rendition)); !image.isNull())
                return QPixmap::fromImage(image);
    if (const QImage image(resourcePath); !image.isNull()) return QPixmap::fromImage(image);
    if (const QIcon named = QIcon::fromTheme(name); !named.isNull()) return named.pixmap(size, size);
    return {};
}

}  // namespace

QString AppIcon::renditionPath(const QString& resourcePath, int size)
{
    const qsizetype dot = resourcePath.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = resourcePath.lastIndexOf(QLatin1Char('/'));
    const qsizetype at = dot > slash ? dot : resourcePath.size();
    return resourcePath.left(at) + QLatin1Char('-') + QString::number(size) + resourcePath.mid(at);
}

QPixmap AppIcon::pixmap(int size, const QString& resourcePath, const QString& name)
{
    // Found once for each request: the toolbar paints the icon often, and
    // decoding the image or searching the icon theme each time cost more
    // than the rest of its paint. Main thread only, like every view.
    struct Found {
        int size;
        QString resourcePath;
        QString name;
        QPixmap pixmap;
    };
    static std::vector<Found> found;
    for (const Found& f : found)
        if (f.size == size && f.resourcePath == resourcePath && f.name == name) return f.pixmap;
    return found.emplace_back(Found{size, resourcePath, name, find(size, resourcePath, name)}).pixmap;
}

}  // namespace vantrel
