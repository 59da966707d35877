#include "UI/Icons/AppIcon.h"

#include <QIcon>
#include <QImage>

namespace vantrel {

QPixmap AppIcon::pixmap(int size, const QString& resourcePath, const QString& name)
{
    if (const QImage image(resourcePath); !image.isNull()) return QPixmap::fromImage(image);
    if (const QIcon named = QIcon::fromTheme(name); !named.isNull()) return named.pixmap(size, size);
    return {};
}

}  // namespace vantrel
