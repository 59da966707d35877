#include "Core/Storage/UnreadableFileCopy.h"

#include "Core/Storage/AtomicFile.h"
#include "Core/Storage/UniqueFileName.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <fcntl.h>
#include <unistd.h>

namespace vantrel::UnreadableFileCopy {

namespace {

QString freeName(const QString& path, const QString& stem)
{
    const QFileInfo info(path);
    const QString extension = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    return UniqueFileName::inFolder(info.absolutePath(), stem, extension);
}

}  // namespace

QString pathFor(const QString& path, const QDateTime& now)
{
    const QString stamp = QLocale::c().toString(now, QStringLiteral("yyyyMMdd-HHmmss"));
    return freeName(path, QFileInfo(path).completeBaseName() + QStringLiteral(".unreadable-") + stamp);
}

std::optional<QString> keep(const QString& path, QString& copyPath)
{
    if (QFileInfo::exists(copyPath)) copyPath = freeName(copyPath, QFileInfo(copyPath).completeBaseName());
    // Through a link to the file it names, as a copy would read it.
    if (::linkat(AT_FDCWD, QFile::encodeName(path).constData(), AT_FDCWD, QFile::encodeName(copyPath).constData(),
                 AT_SYMLINK_FOLLOW)
        == 0)
        return std::nullopt;
    return AtomicFile::copy(path, copyPath);
}

}  // namespace vantrel::UnreadableFileCopy
