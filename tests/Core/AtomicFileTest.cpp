#include "Core/Storage/AtomicFile.h"
#include "Support/ActingAsOrdinaryUser.h"
#include "Support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>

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
    // The folder's own name, as a refusal names a file in it ("<folder>/doc.json").
    QString folderName() const { return QFileInfo(dir.path()).fileName(); }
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
        EXPECT_EQ(*error, folderName() + QStringLiteral("/doc.json cannot be written: File too large"));
        EXPECT_EQ(contents(path("doc.json")), "the old content");
        EXPECT_EQ(entries(), QStringList{QStringLiteral("doc.json")});
    }
}

// A sparse file: as large as it says, without taking room on the disk.
static void makeSparseFile(const QString& path, qint64 size)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(size));
}

TEST_F(AtomicFileTest, AFileLargerThanAnyDocumentIsRefusedByNameAndSizeUnread)
{
    // 64 GB used to be read whole and end the program with bad_alloc.
    makeSparseFile(path("huge.json"), qint64{64} << 30);
    QString failure;
    EXPECT_EQ(AtomicFile::read(path("huge.json"), failure), std::nullopt);
    EXPECT_EQ(failure, "huge.json is 64.0 GB, larger than any document (at most 64.0 MB is read)");
    EXPECT_EQ(AtomicFile::tooLargeToRead(path("huge.json")), failure);

    // The limit holds at its byte; smaller files read as before.
    ASSERT_FALSE(AtomicFile::write(path("ten.json"), "0123456789"));
    EXPECT_EQ(AtomicFile::read(path("ten.json"), 10), QByteArray("0123456789"));
    EXPECT_EQ(AtomicFile::read(path("ten.json"), failure, 9), std::nullopt);
    EXPECT_EQ(failure, "ten.json is 10 bytes, larger than any document (at most 9 bytes is read)");
    EXPECT_EQ(AtomicFile::tooLargeToRead(path("ten.json")), std::nullopt);

    // Other failures give the system's reason.
    EXPECT_EQ(AtomicFile::read(path("absent.json"), failure), std::nullopt);
    EXPECT_EQ(failure, "No such file or directory");
    ASSERT_TRUE(QDir().mkpath(path("folder.json")));
    EXPECT_EQ(AtomicFile::read(path("folder.json"), failure), std::nullopt);
    EXPECT_EQ(failure, "folder.json is not a file");
}

TEST_F(AtomicFileTest, AWriteThatAReadWouldRefuseReplacesNothingAndNamesSizeAndLimit)
{
    ASSERT_FALSE(AtomicFile::write(path("doc.json"), "the old content"));
    EXPECT_EQ(AtomicFile::write(path("doc.json"), "0123456789", AtomicFile::Folders::create, 10), std::nullopt);
    EXPECT_EQ(AtomicFile::read(path("doc.json"), 10), QByteArray("0123456789"));

    EXPECT_EQ(AtomicFile::write(path("doc.json"), "0123456789A", AtomicFile::Folders::create, 10),
              "doc.json would be 11 bytes, larger than any document (at most 10 bytes is read back), so nothing was "
              "written");
    EXPECT_EQ(AtomicFile::write(path("new.json"), "0123456789A", AtomicFile::Folders::create, 10),
              AtomicFile::tooLargeToWrite(path("new.json"), 11, 10));
    EXPECT_EQ(contents(path("doc.json")), "0123456789");
    EXPECT_EQ(entries(), QStringList{QStringLiteral("doc.json")});

    // Where the rounded sizes read the same, the bytes tell them apart.
    EXPECT_EQ(AtomicFile::tooLargeToWrite(path("preset.json"), AtomicFile::documentSizeLimit + 1),
              "preset.json would be 64.0 MB (67108865 bytes), larger than any document (at most 64.0 MB (67108864 "
              "bytes) is read back), so nothing was written");
    EXPECT_EQ(AtomicFile::tooLargeToWrite(path("preset.json"), qint64{144} << 20),
              "preset.json would be 144.0 MB, larger than any document (at most 64.0 MB is read back), so nothing was "
              "written");
    EXPECT_EQ(AtomicFile::tooLargeToWrite(path("preset.json"), AtomicFile::documentSizeLimit), std::nullopt);
}

TEST_F(AtomicFileTest, ASaveOverAHugeFileMakesRoomForADocumentAtMost)
{
    makeSparseFile(path("huge.json"), qint64{64} << 30);
    ASSERT_FALSE(AtomicFile::write(path("small.json"), "12345"));
    EXPECT_EQ(AtomicFile::sizeHint(path("huge.json")), static_cast<std::size_t>(AtomicFile::documentSizeLimit));
    EXPECT_EQ(AtomicFile::sizeHint(path("small.json")), 5u);
    EXPECT_EQ(AtomicFile::sizeHint(path("absent.json")), 0u);
}

TEST_F(AtomicFileTest, APathWhoseStatusCannotBeReadIsNeitherReadNorReplaced)
{
    // A loop of links used to be replaced by a regular file.
    ASSERT_TRUE(QFile::link(path("b.json"), path("a.json")));
    ASSERT_TRUE(QFile::link(path("a.json"), path("b.json")));
    const auto problem = AtomicFile::notARegularFile(path("a.json"));
    ASSERT_TRUE(problem);
    EXPECT_EQ(*problem, path("a.json") + " cannot be looked at: Too many levels of symbolic links");
    EXPECT_EQ(AtomicFile::write(path("a.json"), "text"), problem);
    EXPECT_TRUE(QFileInfo(path("a.json")).isSymLink());
    QString failure;
    EXPECT_EQ(AtomicFile::read(path("a.json"), failure), std::nullopt);
    EXPECT_EQ(failure, "Too many levels of symbolic links");
    EXPECT_TRUE(AtomicFile::somethingIsAt(path("a.json")));

    // A link to nothing is nothing: a save may put a file there.
    ASSERT_TRUE(QFile::link(path("nowhere.json"), path("dangling.json")));
    EXPECT_FALSE(AtomicFile::somethingIsAt(path("dangling.json")));
    EXPECT_EQ(AtomicFile::notARegularFile(path("dangling.json")), std::nullopt);
}

TEST_F(AtomicFileTest, ACopyCutShortSaysWhichFileAndTheSystemsReasonAndLeavesNothing)
{
    ASSERT_FALSE(AtomicFile::write(path("source.json"), QByteArray(1 << 20, 'x')));
    std::optional<QString> error;
    {
        test::FileSizeLimit full(50);
        error = AtomicFile::copy(path("source.json"), path("copy.json"));
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, folderName() + QStringLiteral("/copy.json cannot be written: File too large"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("source.json")});

    EXPECT_EQ(AtomicFile::copy(path("source.json"), path("copy.json")), std::nullopt);
    EXPECT_EQ(contents(path("copy.json")), QByteArray(1 << 20, 'x'));
}

// A working file of Vantrel's own whose mode forbids writing (000 after
// another program's mistake, 0444) used to refuse every save ("Existing file
// ... is not writable"), so that work was lost; the folder is Vantrel's, and
// the file is replaced.
TEST_F(AtomicFileTest, AWorkingFileWhoseModeForbidsWritingIsReplacedWhereItsFolderAllows)
{
    test::ActingAsOrdinaryUser ordinary(dir.path());
    ASSERT_TRUE(ordinary.holds());
    struct Case {
        const char* name;
        QFileDevice::Permissions mode;
        QFileDevice::Permissions after;  // its bits, plus reading and writing for its owner
    };
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions user = QFileDevice::ReadUser | QFileDevice::WriteUser;
    const Case cases[] = {
        {"closed.json", {}, owner | user},
        {"readOnly.json", QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup,
         owner | user | QFileDevice::ReadGroup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(AtomicFile::write(path(c.name), "old"));
        ASSERT_TRUE(QFile::setPermissions(path(c.name), c.mode));
        ASSERT_FALSE(QFileInfo(path(c.name)).isWritable());

        EXPECT_EQ(AtomicFile::writeWorkingFile(path(c.name), "new"), std::nullopt);
        EXPECT_EQ(AtomicFile::read(path(c.name)), QByteArray("new"));
        EXPECT_EQ(QFileInfo(path(c.name)).permissions(), c.after);
    }
    // Through a link, the file it names; the link stays.
    ASSERT_TRUE(QFile::setPermissions(path("closed.json"), {}));
    ASSERT_TRUE(QFile::link(path("closed.json"), path("linked.json")));
    EXPECT_EQ(AtomicFile::writeWorkingFile(path("linked.json"), "through"), std::nullopt);
    EXPECT_TRUE(QFileInfo(path("linked.json")).isSymLink());
    EXPECT_EQ(AtomicFile::read(path("closed.json")), QByteArray("through"));
    EXPECT_EQ(entries(), (QStringList{"closed.json", "linked.json", "readOnly.json"})) << "no temporary file is left";

    // A link that leads out of the folder names a file the user keeps
    // elsewhere: written through while it may be written, left as it is
    // once they lock it.
    ASSERT_TRUE(QDir().mkpath(path("data")));
    ASSERT_TRUE(QFile::link(path("readOnly.json"), path("data/graph.json")));
    EXPECT_EQ(AtomicFile::writeWorkingFile(path("data/graph.json"), "elsewhere"), std::nullopt);
    EXPECT_EQ(AtomicFile::read(path("readOnly.json")), QByteArray("elsewhere"));
    ASSERT_TRUE(QFile::setPermissions(path("readOnly.json"), cases[1].mode));
    EXPECT_EQ(AtomicFile::writeWorkingFile(path("data/graph.json"), "lost"),
              "data/graph.json leads to " + QFileInfo(path("readOnly.json")).canonicalFilePath()
                  + ", which is read-only");
    EXPECT_EQ(AtomicFile::read(path("readOnly.json")), QByteArray("elsewhere"));
    EXPECT_EQ(QFileInfo(path("readOnly.json")).permissions(), cases[1].mode);
    EXPECT_TRUE(QFileInfo(path("data/graph.json")).isSymLink());
    EXPECT_EQ(QDir(path("data")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"graph.json"});
    EXPECT_EQ(entries(), (QStringList{"closed.json", "data", "linked.json", "readOnly.json"}))
        << "no temporary file is left";

    // A folder that is not ours to change keeps its files as they are.
    ASSERT_TRUE(QDir().mkpath(path("locked")));
    ASSERT_FALSE(AtomicFile::write(path("locked/kept.json"), "kept"));
    ASSERT_TRUE(QFile::setPermissions(path("locked/kept.json"), QFileDevice::ReadOwner));
    ASSERT_TRUE(QFile::setPermissions(path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    EXPECT_EQ(AtomicFile::writeWorkingFile(path("locked/kept.json"), "lost"),
              QStringLiteral("locked/kept.json cannot be written: its folder locked is read-only (Permission denied)"));
    EXPECT_EQ(AtomicFile::read(path("locked/kept.json")), QByteArray("kept"));
    EXPECT_EQ(QDir(path("locked")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"kept.json"});
    ASSERT_TRUE(QFile::setPermissions(path("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                          | QFileDevice::ExeOwner));
}

// Writing a preset the user made read-only replaced it by a rename and
// unlocked it, also through a link to a file kept in another folder. A file
// this process may not write is the user's decision: a write leaves it as it
// is (the same file, its contents and its mode) and says why.
TEST_F(AtomicFileTest, AFileThatMayNotBeWrittenIsLeftAsItIsAndTheWriteSaysWhy)
{
    test::ActingAsOrdinaryUser ordinary(dir.path());
    ASSERT_TRUE(ordinary.holds());
    ASSERT_TRUE(QDir().mkpath(path("Presets")));
    ASSERT_TRUE(QDir().mkpath(path("Elsewhere")));
    const QString elsewhere = QFileInfo(path("Elsewhere")).canonicalFilePath();
    struct Case {
        const char* written;  // the path the write names
        const char* locked;  // the file there, or where a link there leads
        mode_t mode;
        QString reason;
    };
    const Case cases[] = {
        {"Presets/Live.json", "Presets/Live.json", 0444, "Presets/Live.json is read-only"},
        {"Presets/Mine.json", "Presets/Mine.json", 0400, "Presets/Mine.json is read-only"},
        {"Presets/Closed.json", "Presets/Closed.json", 0, "Presets/Closed.json may be neither read nor written"},
        {"Presets/Linked.json", "Elsewhere/Real.json", 0444,
         "Presets/Linked.json leads to " + elsewhere + "/Real.json, which is read-only"},
    };
    const auto status = [&](const char* name) {
        struct stat found {};
        EXPECT_EQ(::stat(QFile::encodeName(path(name)).constData(), &found), 0) << name;
        return found;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        ASSERT_FALSE(AtomicFile::write(path(c.locked), "old"));
        const bool linked = std::strcmp(c.written, c.locked) != 0;
        if (linked) {
            ASSERT_TRUE(QFile::link(path(c.locked), path(c.written)));
        }
        ASSERT_EQ(::chmod(QFile::encodeName(path(c.locked)).constData(), c.mode), 0);
        const struct stat before = status(c.locked);

        EXPECT_EQ(AtomicFile::write(path(c.written), "new").value_or("(written)").toStdString(),
                  c.reason.toStdString());
        const struct stat after = status(c.locked);
        EXPECT_EQ(after.st_ino, before.st_ino) << "the same file";
        EXPECT_EQ(after.st_mode & 07777, c.mode);
        if (c.mode & S_IRUSR) {
            EXPECT_EQ(contents(path(c.locked)), "old");
        }
        EXPECT_EQ(QFileInfo(path(c.written)).isSymLink(), linked);
    }
    EXPECT_EQ(QDir(path("Presets")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{"Closed.json", "Linked.json", "Live.json", "Mine.json"}))
        << "no temporary file is left";
    EXPECT_EQ(QDir(path("Elsewhere")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"Real.json"});
}

// A save into a folder the user may not change (a Presets folder at 0555, a
// read-only folder chosen for Save Elsewhere) said only "Permission denied":
// neither which file nor that the folder refused it. Every write and copy
// names the file, and the folder when that is what refuses.
TEST_F(AtomicFileTest, AWriteAFolderRefusesNamesTheFileAndItsFolder)
{
    test::ActingAsOrdinaryUser ordinary(dir.path());
    ASSERT_TRUE(ordinary.holds());
    for (const char* folder : {"Presets", "Closed", "Open"}) {
        ASSERT_TRUE(QDir().mkpath(path(folder)));
    }
    ASSERT_FALSE(AtomicFile::write(path("Presets/Kept.json"), "kept"));
    ASSERT_FALSE(AtomicFile::write(path("Open/Unreadable.json"), "secret"));
    ASSERT_EQ(::chmod(QFile::encodeName(path("Open/Unreadable.json")).constData(), 0), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path("Presets")).constData(), 0555), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path("Closed")).constData(), 0111), 0);
    const auto unlocked = qScopeGuard([&] {
        for (const char* folder : {"Presets", "Closed"}) ::chmod(QFile::encodeName(path(folder)).constData(), 0755);
    });
    const QString readOnly = QStringLiteral("its folder Presets is read-only (Permission denied)");
    const struct {
        const char* what;
        std::function<std::optional<QString>()> write;
        QString reason;
    } cases[] = {
        {"a new preset", [&] { return AtomicFile::write(path("Presets/Live.json"), "new"); },
         "Presets/Live.json cannot be written: " + readOnly},
        {"over a preset there", [&] { return AtomicFile::write(path("Presets/Kept.json"), "new"); },
         "Presets/Kept.json cannot be written: " + readOnly},
        {"a working file there", [&] { return AtomicFile::writeWorkingFile(path("Presets/graph.json"), "new"); },
         "Presets/graph.json cannot be written: " + readOnly},
        {"a copy into it", [&] { return AtomicFile::copy(path("Presets/Kept.json"), path("Presets/Copy.json")); },
         "Presets/Copy.json cannot be written: " + readOnly},
        {"a folder that may not be read either", [&] { return AtomicFile::write(path("Closed/Live.json"), "new"); },
         "Closed/Live.json cannot be written: its folder Closed may be neither read nor written (Permission denied)"},
        {"a copy of a file that may not be read",
         [&] { return AtomicFile::copy(path("Open/Unreadable.json"), path("Open/Copy.json")); },
         "Open/Unreadable.json cannot be read: Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.write().value_or("(written)").toStdString(), c.reason.toStdString());
    }
    EXPECT_EQ(contents(path("Presets/Kept.json")), "kept");
    EXPECT_EQ(QDir(path("Presets")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"Kept.json"});
    EXPECT_EQ(QDir(path("Open")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"Unreadable.json"});
}
