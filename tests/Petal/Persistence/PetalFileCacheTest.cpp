#include "Petal/Persistence/PetalFileCache.h"

#include "Support/PermissionBitsEnforced.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>

using namespace vantrel;

namespace {

constexpr qint64 second = qint64{1000} * 1000 * 1000;

qint64 realTime()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return qint64{now.tv_sec} * second + now.tv_nsec;
}

class PetalFileCacheTest : public ::testing::Test {
protected:
    // Each decode names the Petal after the file's text.
    const PetalFileCache::Decoded& look()
    {
        return cache.lookUp(file, [this](const QString& path) {
            ++decodes;
            QFile source(path);
            PetalFileCache::Decoded decoded;
            if (!source.open(QIODevice::ReadOnly)) {
                decoded.failure = source.errorString().toStdString();
                return decoded;
            }
            decoded.petal = PetalDefinition::empty(source.readAll().toStdString(), 3);
            decoded.valid = true;
            return decoded;
        });
    }
    // Writes the text in place (the same file, not a new one).
    void rewrite(const QByteArray& text)
    {
        QFile target(file);
        ASSERT_TRUE(target.open(QIODevice::ReadWrite | QIODevice::Truncate));
        ASSERT_EQ(target.write(text), text.size());
    }
    timespec modified() const
    {
        struct stat status {};
        stat(QFile::encodeName(file).constData(), &status);
        return status.st_mtim;
    }
    void setModified(timespec time)
    {
        const timespec times[2] = {time, time};
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
    }

    QTemporaryDir folder;
    QString file = folder.filePath("petal.json");
    // Ten seconds on: every file here has settled.
    qint64 clockOffset = 10 * second;
    PetalFileCache cache{[this] { return realTime() + clockOffset; }};
    int decodes = 0;
};

}  // namespace

TEST_F(PetalFileCacheTest, AFileIsDecodedOnceUntilItsStatusChanges)
{
    rewrite("Work");
    setModified({std::time(nullptr) - 7 * 24 * 3600, 0});
    EXPECT_EQ(look().petal->name, "Work");
    EXPECT_EQ(look().petal->name, "Work");
    EXPECT_EQ(decodes, 1);

    // Rewritten in place with its old size, its old modification time put
    // back, as a sync tool or an editor that keeps times does: only the
    // status-change time tells. The stale copy used to list, and the
    // editor's autosave wrote it back over the new one.
    const timespec before = modified();
    rewrite("Wrok");
    setModified(before);
    EXPECT_EQ(look().petal->name, "Wrok");
    EXPECT_EQ(decodes, 2);
    EXPECT_EQ(look().petal->name, "Wrok");
    EXPECT_EQ(decodes, 2);
}

TEST_F(PetalFileCacheTest, AFileItMayNoLongerReadIsReadAgainAndSaysWhy)
{
    test::PermissionBitsEnforced bits;
    ASSERT_TRUE(bits.holds());
    rewrite("Work");
    EXPECT_EQ(look().petal->name, "Work");
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::Permissions()));
    EXPECT_FALSE(look().petal);
    EXPECT_EQ(look().failure, "Permission denied");
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
}

TEST_F(PetalFileCacheTest, AFileChangedWithinTheLastSecondsIsDecodedAtEachLook)
{
    // Two writes within one tick of the file system's clock leave the same
    // times, so a file that just changed is never taken from memory. Its
    // modification time set far back does not make it settled.
    clockOffset = 0;
    rewrite("Work");
    setModified({std::time(nullptr) - 7 * 24 * 3600, 0});
    look();
    look();
    EXPECT_EQ(decodes, 2);
}
