#include "PetalStoreFixture.h"

#include "Support/PermissionBitsEnforced.h"

#include <gmock/gmock.h>

#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>

using namespace vantrel;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

class PetalStoreListingTest : public test::PetalStoreTest {
protected:
    // Files written long ago, as a store of Petals made over weeks is: the
    // store trusts their modification time.
    static void settle(const QString& path, int daysAgo = 7)
    {
        const timespec then{std::time(nullptr) - daysAgo * 24 * 3600, 0};
        const timespec times[2] = {then, then};
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }
    QString fileOf(const PetalDefinition& petal) const { return store.filePath(petal.id); }
};

}  // namespace

TEST_F(PetalStoreListingTest, AHugePetalFileIsSkippedAndNamedWithItsSize)
{
    // It used to make every listing fail with bad_alloc, so no Petal worked.
    store.save(PetalDefinition::empty("Work", 3));
    const QString huge = QDir(folder()).filePath("6F9619FF-8B86-D011-B42D-00CF4FC964FF.json");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64{64} << 30));  // sparse: it takes no room
    }
    const PetalListing listing = store.listPetalsReportingSkipped();
    EXPECT_THAT(names(listing.petals), ElementsAre("Work"));
    ASSERT_THAT(listing.skipped, SizeIs(1));
    EXPECT_EQ(listing.skipped[0].path, huge);
    EXPECT_THAT(listing.skipped[0].reason, HasSubstr(huge.toStdString()));
    EXPECT_THAT(listing.skipped[0].reason, HasSubstr("is 64.0 GB"));
    EXPECT_EQ(store.ensureDefaultPetal().name, "Work");
    EXPECT_EQ(QFileInfo(huge).size(), qint64{64} << 30);
}

// How often a file is read is told by PetalFileCacheTest; here, that each
// change the store must see is seen.
TEST_F(PetalStoreListingTest, EachChangeOfAFileIsSeen)
{
    test::PermissionBitsEnforced bits;
    ASSERT_TRUE(bits.holds());
    const PetalDefinition work = PetalDefinition::empty("Work", 3);
    const PetalDefinition home = PetalDefinition::empty("Home", 4);
    writePetal(work);
    writePetal(home);
    settle(fileOf(work));
    settle(fileOf(home));
    EXPECT_THAT(names(store.listPetals()), ElementsAre("Home", "Work"));

    // Nobody may read the file now: its status changed, so it is read again.
    ASSERT_TRUE(QFile::setPermissions(fileOf(work), QFileDevice::Permissions()));
    EXPECT_EQ(store.ensureDefaultPetal().name, "Home");
    const PetalListing listing = store.listPetalsReportingSkipped();
    EXPECT_THAT(names(listing.petals), ElementsAre("Global", "Home"));
    ASSERT_THAT(listing.skipped, SizeIs(1));
    EXPECT_THAT(listing.skipped[0].reason, HasSubstr("Permission denied"));
    ASSERT_TRUE(QFile::setPermissions(fileOf(work), QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    // Another program's edit of the same size and time of a day ago, in
    // place, is a change too once the time differs; a file of another size
    // is read again whatever its time says.
    PetalDefinition renamed = work;
    renamed.name = "Wrok";
    writePetal(renamed);
    settle(fileOf(work), 5);
    EXPECT_THAT(names(store.listPetals()), ElementsAre("Global", "Home", "Wrok"));
    renamed.name = "Work, longer";
    writePetal(renamed);
    settle(fileOf(work), 5);
    EXPECT_THAT(names(store.listPetals()), ElementsAre("Global", "Home", "Work, longer"));

    // A file removed or replaced by the store itself is never listed stale.
    store.remove(home.id);
    renamed.name = "Saved";
    store.save(renamed);
    EXPECT_THAT(names(store.listPetals()), ElementsAre("Global", "Saved"));
}

TEST_F(PetalStoreListingTest, AFileRewrittenInPlaceWithItsOldSizeAndTimeIsReadAgain)
{
    const PetalDefinition work = PetalDefinition::empty("Work", 3);
    writePetal(work);
    settle(fileOf(work));
    EXPECT_THAT(names(store.listPetals()), ElementsAre("Work"));

    // Another program rewrites it in place, the same size, and puts its
    // modification time back (a sync tool, an editor that keeps times).
    struct stat before {};
    ASSERT_EQ(stat(QFile::encodeName(fileOf(work)).constData(), &before), 0);
    PetalDefinition renamed = work;
    renamed.name = "Wrok";
    writePetal(renamed);
    const timespec times[2] = {before.st_mtim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(fileOf(work)).constData(), times, 0), 0);
    ASSERT_EQ(QFileInfo(fileOf(work)).size(), before.st_size);

    // The stale copy used to list, and the editor's autosave of what it
    // listed wrote it back over the new file.
    EXPECT_EQ(store.load(work.id).name, "Wrok");
    const std::vector<PetalDefinition> listed = store.listPetals();
    EXPECT_THAT(names(listed), ElementsAre("Wrok"));
    store.save(listed.at(0));
    EXPECT_EQ(store.load(work.id).name, "Wrok");
}

TEST_F(PetalStoreListingTest, AFileJustWrittenIsReadAgainAtEachListingUntilItSettles)
{
    // Two writes within one tick of the file system's clock leave the same
    // time; a just-written file is therefore never taken from memory.
    const PetalDefinition work = PetalDefinition::empty("Work", 3);
    writePetal(work);
    EXPECT_THAT(names(store.listPetals()), ElementsAre("Work"));
    PetalDefinition renamed = work;
    renamed.name = "Wrok";  // the same size
    writePetal(renamed);
    EXPECT_THAT(names(store.listPetals()), ElementsAre("Wrok"));
}
