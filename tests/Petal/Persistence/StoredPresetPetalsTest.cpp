#include "Petal/Persistence/StoredPresetPetals.h"

#include "PetalStoreFixture.h"

#include <gmock/gmock.h>

using namespace vantrel;

namespace {

class StoredPresetPetalsTest : public test::PetalStoreTest {
protected:
    StoredPresetPetals petals{store};
};

TEST_F(StoredPresetPetalsTest, StoresFindsAndLoads)
{
    const PetalDefinition work = PetalDefinition::empty("Work", 3);
    EXPECT_FALSE(petals.contains(work.id));
    EXPECT_TRUE(petals.save(work));
    EXPECT_TRUE(petals.contains(work.id));
    EXPECT_EQ(petals.load(work.id), work);
    EXPECT_EQ(petals.petalNamed("WORK"), work);
    EXPECT_EQ(petals.petalNamed("Play"), std::nullopt);
}

TEST_F(StoredPresetPetalsTest, RefusalsBecomeNoneOrFalse)
{
    PetalDefinition nameless = PetalDefinition::empty("x", 3);
    nameless.name = "";
    EXPECT_FALSE(petals.save(nameless));
    EXPECT_THAT(console, testing::ElementsAre("⚠️ PetalStore: Petal \"\" was not stored: Petal name is required."));
    EXPECT_EQ(petals.load(nameless.id), std::nullopt);

    writeFile(root.filePath("plain"), "x");
    store.setDirectoryOverride(root.filePath("plain"));
    EXPECT_EQ(petals.petalNamed("Global"), std::nullopt);
    EXPECT_FALSE(petals.save(PetalDefinition::empty("Blocked", 2)));
}

}  // namespace
