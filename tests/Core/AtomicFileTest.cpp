#include "Core/Storage/AtomicFile.h"
#include "Support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vantrel;

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

class AtomicFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    // Everything in the folder: a failed write leaves no temporary file.
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot); }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(AtomicFileTest, WritesThroughALinkAndKeepsTheLink)
{
    // Dotfile managers keep the real file elsewhere and link it in.
    ASSERT_FALSE(AtomicFile::write(path("real.json"), "old"));
    ASSERT_TRUE(QFile::link(path("real.json"), path("linked.json")));

    EXPECT_EQ(AtomicFile::write(path("linked.json"), "new"), std::nullopt);
    EXPECT_TRUE(QFileInfo(path("linked.json")).isSymLink());
    EXPECT_EQ(contents(path("real.json")), "new");
    EXPECT_EQ(AtomicFile::read(path("linked.json")), QByteArray("new"));
}

TEST_F(AtomicFileTest, WhatIsNotARegularFileIsNeitherReadNorReplaced)
{
    ASSERT_EQ(mkfifo(path("pipe.json").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(path("folder.json")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), path("device.json")));

    const struct {
        const char* name;
        const char* kind;
    } cases[] = {{"pipe.json", "named pipe"}, {"folder.json", "folder"}, {"device.json", "device"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reading a pipe would wait for a writer for ever.
        EXPECT_EQ(AtomicFile::read(path(c.name)), std::nullopt);
        const auto error = AtomicFile::write(path(c.name), "text");
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->contains(QLatin1String(c.kind))) << error->toStdString();
        EXPECT_EQ(AtomicFile::notARegularFile(path(c.name)), error);
    }
    struct stat status {};
    ASSERT_EQ(stat(path("pipe.json").toLocal8Bit().constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_TRUE(QFileInfo(path("folder.json")).isDir());
    EXPECT_TRUE(QFileInfo(path("device.json")).isSymLink());

    EXPECT_EQ(AtomicFile::notARegularFile(path("absent.json")), std::nullopt);
    ASSERT_FALSE(AtomicFile::write(path("file.json"), "x"));
    EXPECT_EQ(AtomicFile::notARegularFile(path("file.json")), std::nullopt);
}

TEST_F(AtomicFileTest, AWriteThatFailsKeepsTheOldFileAndSaysWhy)
{
    // Both ways a full disk shows: in the last buffered bytes, written when
    // the file is flushed, and part-way through a large write.
    for (const qsizetype size : {qsizetype{100}, qsizetype{1 << 20}}) {
        SCOPED_TRACE(size);
        ASSERT_FALSE(AtomicFile::write(path("doc.json"), "the old content"));
        std::optional<QString> error;
        {
            test::FileSizeLimit full(50);
            error = AtomicFile::write(path("doc.json"), QByteArray(size, 'x'));
        }
        ASSERT_TRUE(error);
        EXPECT_EQ(*error, QStringLiteral("File too large"));
        EXPECT_EQ(contents(path("doc.json")), "the old content");
        EXPECT_EQ(entries(), QStringList{QStringLiteral("doc.json")});
    }
}
