#include "Engine/UnreadableFlowFile.h"

#include "Core/Storage/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel::UnreadableFlowFile {

Fate fateOf(bool regularFile, bool readable, bool ownedByUs)
{
    if (!regularFile) return Fate::notAFile;
    // A copy reads the file; a second name for it (tried first) needs no
    // reading, but the system allows it only for the file's owner.
    return readable || ownedByUs ? Fate::setAside : Fate::notCopyable;
}

Fate fateOf(const QString& path)
{
    if (AtomicFile::notARegularFile(path)) return Fate::notAFile;
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) return Fate::notAFile;
    // Opening it tells what this process may do, whatever its privileges.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor >= 0) ::close(descriptor);
    return fateOf(S_ISREG(status.st_mode), descriptor >= 0, status.st_uid == ::geteuid());
}

QString nameWithSize(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || AtomicFile::tooLargeToRead(path)) return info.fileName();
    return QStringLiteral("%1 (%2)").arg(
        info.fileName(), QLocale::c().formattedDataSize(info.size(), 1, QLocale::DataSizeTraditionalFormat));
}

namespace {

QString withSize(const QString& path)
{
    const QString named = nameWithSize(path);
    const QString name = QFileInfo(path).fileName();
    // The full path, and the size after it when there is one.
    return path + named.mid(name.size());
}

}  // namespace

QString graphLine(const QString& path, const QString& reason)
{
    return QStringLiteral("❌ Load: Could not read the graph from %1: %2").arg(withSize(path), reason);
}

QString presetLine(const QString& path, const QString& reason)
{
    return QStringLiteral("❌ Load: Could not read the remembered preset %1: %2").arg(withSize(path), reason);
}

QString graphMessage(const QString& path, const QString& reason, Fate fate, const QString& copyName)
{
    const QString start = QStringLiteral("The graph in %1 could not be read: %2.").arg(nameWithSize(path), reason);
    switch (fate) {
    case Fate::setAside:
        return start + QStringLiteral(" Before your changes are kept, the file is set aside as %1.").arg(copyName);
    case Fate::notAFile:
        return start + QStringLiteral(" It is left as it is, and your changes are not kept until it is moved away.");
    case Fate::notCopyable:
        return start
            + QStringLiteral(" Vantrel may not copy it either, so it is left as it is, and your changes are not kept"
                             " until it can be read or is moved away.");
    }
    return start;
}

QString presetMessage(const QString& path, const QString& reason, const QString& outcome)
{
    return QStringLiteral("The preset %1 could not be read: %2. %3").arg(nameWithSize(path), reason, outcome);
}

}  // namespace vantrel::UnreadableFlowFile
