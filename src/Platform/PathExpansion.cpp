#include "Platform/PathExpansion.h"

#include <QDir>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace vantrel {

namespace {

QString homeOfUser(const QString& name)
{
    const QByteArray user = name.toLocal8Bit();
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwnam_r(user.constData(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    return QString::fromLocal8Bit(found->pw_dir);
}

}  // namespace

QString PathExpansion::expandTilde(const QString& path)
{
    if (!path.startsWith(QLatin1Char('~'))) return path;
    const qsizetype slash = path.indexOf(QLatin1Char('/'));
    const QString user = path.mid(1, slash == -1 ? -1 : slash - 1);
    const QString rest = slash == -1 ? QString() : path.mid(slash);
    const QString home = user.isEmpty() ? QDir::homePath() : homeOfUser(user);
    if (home.isEmpty()) return path;
    return home + rest;
}

}  // namespace vantrel
