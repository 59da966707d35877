#include "Core/Storage/UniqueFileName.h"

#include <QDir>
#include <QFileInfo>

namespace vantrel::UniqueFileName {

QString inFolder(const QString& folder, const QString& stem, const QString& extension)
{
    const QDir dir(folder);
    QString path = dir.filePath(stem + extension);
    for (int counter = 1; QFileInfo::exists(path); ++counter)
        path = dir.filePath(QStringLiteral("%1-%2%3").arg(stem).arg(counter).arg(extension));
    return path;
}

}  // namespace vantrel::UniqueFileName
