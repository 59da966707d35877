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

TEST_F(PetalStoreListingTest, EachFileIsReadOnceUntilItChanges)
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

    // Nobody may read the file now, but it has not changed: what was read
    // before still lists, without reading it again.
    ASSERT_TRUE(QFile::setPermissions(fileOf(work), QFileDevice::Permissions()));
    EXPECT_THAT(names(store.listPetals()), ElementsAre("Home", "Work"));
    EXPECT_EQ(store.ensureDefaultPetal().name, "Home");

    // Once it changes, it is read again.
    settle(fileOf(work), 6);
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
