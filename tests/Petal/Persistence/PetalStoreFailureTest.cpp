#include "PetalStoreFixture.h"

#include "Petal/Persistence/PetalStoreError.h"

#include "Support/ActingAsOrdinaryUser.h"
#include "Support/PermissionBitsEnforced.h"

#include <QScopeGuard>

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>

using namespace vantrel;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Every failure here must come back as a clear error and leave what was
// stored as it was.
class PetalStoreFailureTest : public test::PetalStoreTest {
protected:
    void SetUp() override
    {
        test::PetalStoreTest::SetUp();
        kept.name = "Kept";
        store.save(kept);
        keptBytes = bytesOf(store.filePath(kept.id));
        ASSERT_FALSE(keptBytes.isEmpty());
    }

    template <class Operation>
    PetalStoreError errorOf(Operation operation)
    {
        try {
            operation();
        } catch (const PetalStoreError& error) {
            return error;
        }
        ADD_FAILURE() << "no PetalStoreError was thrown";
        return PetalStoreError::io("none");
    }

    void expectKeptUntouched()
    {
        EXPECT_EQ(bytesOf(store.filePath(kept.id)), keptBytes);
    }

    // Whether this process can still create files in a folder whose write
    // permission was taken away (it can when it runs as root).
    static bool canStillWriteIn(const QString& folder)
    {
        QFile probe(QDir(folder).filePath("probe"));
        if (!probe.open(QIODevice::WriteOnly)) return false;
        probe.close();
        probe.remove();
        return true;
    }

    PetalDefinition kept = PetalDefinition::empty("Kept", 4);
    QByteArray keptBytes;
};

TEST_F(PetalStoreFailureTest, FolderInPlaceOfAPetalFile)
{
    PetalDefinition blocked = PetalDefinition::empty("Blocked", 3);
    ASSERT_TRUE(QDir().mkpath(store.filePath(blocked.id)));

    const PetalStoreError saveError = errorOf([&] { store.save(blocked); });
    EXPECT_EQ(saveError.kind(), PetalStoreError::Kind::io);
    EXPECT_THAT(saveError.description(), HasSubstr(store.filePath(blocked.id).toStdString()));
    EXPECT_TRUE(QFileInfo(store.filePath(blocked.id)).isDir());
    EXPECT_THAT(filesIn(backups()), IsEmpty());

    const PetalStoreError loadError = errorOf([&] { store.load(blocked.id); });
    EXPECT_EQ(loadError.kind(), PetalStoreError::Kind::io);
    EXPECT_EQ(loadError.description(),
              "Cannot read the Petal file: " + store.filePath(blocked.id).toStdString() + " is a folder, not a file.");

    const PetalListing listing = store.listPetalsReportingSkipped();
    EXPECT_THAT(names(listing.petals), testing::ElementsAre("Kept"));
    ASSERT_THAT(listing.skipped, SizeIs(1));
    EXPECT_EQ(listing.skipped[0].path, store.filePath(blocked.id));
    expectKeptUntouched();
}

TEST_F(PetalStoreFailureTest, PipeInPlaceOfAPetalFileIsNeitherReadNorReplaced)
{
    // Reading or copying a pipe would wait for a writer for ever.
    PetalDefinition blocked = PetalDefinition::empty("Blocked", 3);
    const QString path = store.filePath(blocked.id);
    ASSERT_EQ(mkfifo(path.toLocal8Bit().constData(), 0600), 0);

    const PetalStoreError saveError = errorOf([&] { store.save(blocked); });
    EXPECT_EQ(saveError.kind(), PetalStoreError::Kind::io);
    EXPECT_THAT(saveError.description(), HasSubstr("is a named pipe, not a file"));
    EXPECT_EQ(errorOf([&] { store.load(blocked.id); }).kind(), PetalStoreError::Kind::io);
    EXPECT_EQ(errorOf([&] { store.remove(blocked.id); }).kind(), PetalStoreError::Kind::io);
    const PetalListing listing = store.listPetalsReportingSkipped();
    EXPECT_THAT(names(listing.petals), testing::ElementsAre("Kept"));
    EXPECT_THAT(listing.skipped, SizeIs(1));

    struct stat status {};
    ASSERT_EQ(stat(path.toLocal8Bit().constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_THAT(filesIn(backups()), IsEmpty());
    expectKeptUntouched();
}

// The reason used to be left out for all but regular files, and every
// listing (start-up makes several, each workspace change another) said each
// file again.
TEST_F(PetalStoreFailureTest, EachUnreadableFileIsSaidOnceWithItsReason)
{
    test::PermissionBitsEnforced bits;
    ASSERT_TRUE(bits.holds());
    const auto inFolder = [this](const char* name) { return QDir(folder()).filePath(name); };
    ASSERT_EQ(mkfifo(QFile::encodeName(inFolder("pipe.json")).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(inFolder("folder.json")));
    ASSERT_TRUE(QFile::link(inFolder("loop-b.json"), inFolder("loop-a.json")));
    ASSERT_TRUE(QFile::link(inFolder("loop-a.json"), inFolder("loop-b.json")));
    writePetal(PetalDefinition::empty("Closed", 3), "closed.json");
    ASSERT_TRUE(QFile::setPermissions(inFolder("closed.json"), QFileDevice::Permissions()));
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(inFolder("closed.json"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    });

    const std::map<QString, std::string> reasons = {
        {inFolder("closed.json"), "Cannot read the Petal file " + inFolder("closed.json").toStdString() + ": Permission denied."},
        {inFolder("folder.json"), "Cannot read the Petal file: " + inFolder("folder.json").toStdString() + " is a folder, not a file."},
        {inFolder("loop-a.json"), "Cannot read the Petal file: " + inFolder("loop-a.json").toStdString()
                                      + " cannot be looked at: Too many levels of symbolic links."},
        {inFolder("loop-b.json"), "Cannot read the Petal file: " + inFolder("loop-b.json").toStdString()
                                      + " cannot be looked at: Too many levels of symbolic links."},
        {inFolder("pipe.json"), "Cannot read the Petal file: " + inFolder("pipe.json").toStdString() + " is a named pipe, not a file."},
    };
    std::vector<std::string> said;
    for (const auto& [path, reason] : reasons)
        said.push_back("⚠️ PetalStore: Skipped unreadable Petal file " + path.toStdString() + ": " + reason);

    for (int listing = 0; listing < 3; ++listing) {
        SCOPED_TRACE(listing);
        const PetalListing listed = store.listPetalsReportingSkipped();
        EXPECT_THAT(names(listed.petals), testing::ElementsAre("Kept"));
        ASSERT_THAT(listed.skipped, SizeIs(reasons.size()));
        for (const PetalListing::SkippedFile& skipped : listed.skipped) {
            ASSERT_TRUE(reasons.contains(skipped.path)) << skipped.path.toStdString();
            EXPECT_EQ(skipped.reason, reasons.at(skipped.path));
        }
    }
    EXPECT_EQ(store.ensureDefaultPetal().name, "Kept");
    EXPECT_EQ(store.resolveWorkspaceID(kept.id, "org.example.Editor"), store.petalNamed("Global")->id);
    EXPECT_THAT(console, testing::UnorderedElementsAreArray(said));
    expectKeptUntouched();
}

TEST_F(PetalStoreFailureTest, FileInPlaceOfThePetalFolder)
{
    writeFile(root.filePath("not-a-folder"), "plain");
    store.setDirectoryOverride(root.filePath("not-a-folder"));

    const PetalStoreError error = errorOf([&] { store.save(kept); });
    EXPECT_EQ(error.kind(), PetalStoreError::Kind::io);
    EXPECT_EQ(error.description(), "Cannot create the folder " + root.filePath("not-a-folder").toStdString() + ".");
    EXPECT_EQ(errorOf([&] { store.listPetals(); }).kind(), PetalStoreError::Kind::io);
    EXPECT_EQ(errorOf([&] { store.ensureDefaultPetal(); }).kind(), PetalStoreError::Kind::io);
    EXPECT_EQ(bytesOf(root.filePath("not-a-folder")), "plain");
}

TEST_F(PetalStoreFailureTest, FileInPlaceOfTheBackupFolderStopsTheSave)
{
    ASSERT_TRUE(QDir(backups()).removeRecursively());
    writeFile(backups(), "plain");

    PetalDefinition edited = kept;
    edited.name = "Edited";
    const PetalStoreError error = errorOf([&] { store.save(edited); });
    EXPECT_EQ(error.kind(), PetalStoreError::Kind::io);
    EXPECT_EQ(error.description(), "Cannot create the folder " + backups().toStdString() + ".");
    EXPECT_EQ(errorOf([&] { store.remove(kept.id); }).kind(), PetalStoreError::Kind::io);
    expectKeptUntouched();
}

TEST_F(PetalStoreFailureTest, ReadOnlyFolder)
{
    QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup;
    ASSERT_TRUE(QFile::setPermissions(folder(), readOnly));
    ASSERT_TRUE(QFile::setPermissions(backups(), readOnly));
    const auto restore = qScopeGuard([this] {
        const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        QFile::setPermissions(folder(), all);
        QFile::setPermissions(backups(), all);
    });
    if (canStillWriteIn(folder())) GTEST_SKIP() << "permission bits do not stop this user (root)";

    PetalDefinition edited = kept;
    edited.name = "Edited";
    const PetalStoreError saveError = errorOf([&] { store.save(edited); });
    EXPECT_EQ(saveError.kind(), PetalStoreError::Kind::io);
    EXPECT_THAT(saveError.description(), HasSubstr("Cannot back up the Petal file"));

    EXPECT_EQ(errorOf([&] { store.save(PetalDefinition::empty("New", 2)); }).kind(), PetalStoreError::Kind::io);
    EXPECT_EQ(errorOf([&] { store.remove(kept.id); }).kind(), PetalStoreError::Kind::io);
    EXPECT_EQ(store.load(kept.id).name, "Kept");
    EXPECT_THAT(names(store.listPetals()), testing::ElementsAre("Kept"));
    expectKeptUntouched();
}

// Saving a Petal whose file the user made read-only replaced it by a rename
// and unlocked it. It is theirs to lock: the save says why, and neither the
// file nor the backups change.
TEST_F(PetalStoreFailureTest, APetalFileTheUserLockedIsLeftAsItIs)
{
    const QString path = store.filePath(kept.id);
    const QString shown = "Petals/" + QFileInfo(path).fileName();
    struct Case {
        mode_t mode;
        std::string reason;
    };
    const Case cases[] = {
        {0444, shown.toStdString() + " is read-only"},
        {0, shown.toStdString() + " may be neither read nor written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.mode), 0);
        {
            test::ActingAsOrdinaryUser owner(root.path());
            ASSERT_TRUE(owner.holds());
            PetalDefinition edited = kept;
            edited.name = "Edited";
            const PetalStoreError error = errorOf([&] { store.save(edited); });
            EXPECT_EQ(error.kind(), PetalStoreError::Kind::io);
            EXPECT_EQ(error.description(), "Cannot write the Petal file " + path.toStdString() + ": " + c.reason);
        }
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, c.mode);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
        expectKeptUntouched();
        EXPECT_THAT(filesIn(backups()), IsEmpty()) << "no backup of a save that is refused";
    }
}

}  // namespace
