#pragma once

#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>

namespace vantrel::test {

// Points the per-user folders of this test process into `home`, so that no
// test reads or writes the real user's files and tests running in parallel
// never meet. False when `home` could not be made.
inline bool usePrivateHome(const QTemporaryDir& home)
{
    if (!home.isValid()) return false;
    const QByteArray root = home.path().toUtf8();
    setenv("XDG_DATA_HOME", (root + "/data").constData(), 1);
    setenv("XDG_CONFIG_HOME", (root + "/config").constData(), 1);
    setenv("XDG_CACHE_HOME", (root + "/cache").constData(), 1);
    setenv("XDG_RUNTIME_DIR", root.constData(), 1);
    return true;
}

// The folder that usePrivateHome made the per-user folders in.
inline QString privateHome() { return QFileInfo(qEnvironmentVariable("XDG_DATA_HOME")).absolutePath(); }

}  // namespace vantrel::test
