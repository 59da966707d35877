#include "Core/Storage/AppPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace vantrel::AppPaths {

QString supportDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Vantrel");
}

QString supportSubdirectory(const QString& relativePath)
{
    return QDir(supportDirectory()).filePath(relativePath);
}

QString userDefaultsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Vantrel/Vantrel.conf");
}

}  // namespace vantrel::AppPaths
