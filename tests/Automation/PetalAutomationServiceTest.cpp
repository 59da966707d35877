#include "Automation/PetalAutomationService.h"

#include "Automation/PetalAutomationError.h"
#include "AutomationTestSupport.h"
#include "Core/Json/JsonWriter.h"
#include "Petal/Persistence/PetalStoreError.h"
#include "Platform/ConsoleLog.h"
#include "Support/FixedStartingApplications.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace vantrel;
using Kind = PetalAutomationError::Kind;
using test::errorOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

const std::string buildDesk = R"({"version": 1, "operations": [
    {"op": "createPetal", "ref": "desk", "name": "Desk", "leafCount": 4},
    {"op": "setStyle", "styleName": "Rose"},
    {"op": "addEntry", "leaf": "0", "ref": "files", "name": "Files", "targetType": "application",
     "bundleIdentifier": "org.gnome.Nautilus", "appName": "Files"},
    {"op": "addEntry", "leaf": "0", "ref": "home", "name": "Home", "targetType": "folder", "path": "~"},
    {"op": "setAppBinding", "bundleIdentifier": "org.gnome.Nautilus", "targetPetal": "desk"}]})";

// A Petal store on a private folder, as the application's own store works.
class PetalAutomationServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        store.setDirectoryOverride(folder());
        previousSink = ConsoleLog::setSink([](const std::string&) {});
    }
    void TearDown() override { ConsoleLog::setSink(previousSink); }

    QString folder() const { return root.filePath("Petals"); }
    QStringList petalFiles() const { return QDir(folder()).entryList({"*.json"}, QDir::Files, QDir::Name); }
    QStringList backups() const { return QDir(folder() + "/Backups").entryList(QDir::Files, QDir::Name); }

    PetalPatchResult apply(const std::string& patch, bool dryRun = false)
    {
        return PetalAutomationService::applyPatch(patch, dryRun, store);
    }
    PetalAutomationError failure(const std::string& patch, bool dryRun)
    {
        return errorOf<PetalAutomationError>([&] { apply(patch, dryRun); });
    }

    QTemporaryDir root;
    PetalStore store;
    ConsoleLog::Sink previousSink;
};

TEST_F(PetalAutomationServiceTest, ListAndInspectSummariseTheStoredPetals)
{
    PetalDefinition zed = PetalDefinition::empty("zed", 3);
    PetalDefinition alpha = PetalDefinition::empty("Alpha", 5);
    alpha.leaves[0].enabled = false;
    store.save(zed);
    store.save(alpha);
    // A Petal without a name is left out of the list.
    PetalDefinition unnamed = PetalDefinition::empty("", 2);
    QFile file(store.filePath(unnamed.id));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(json::writeDocument(unnamed)));
    file.close();

    const PetalListResult list = PetalAutomationService::list(store);
    EXPECT_EQ(list.directory, folder().toStdString());
    EXPECT_THAT(list.petals, ElementsAre(PetalSummary::of(alpha), PetalSummary::of(zed)));
    EXPECT_EQ(list.petals[0].leafCount, 4);

    EXPECT_EQ(PetalAutomationService::inspect(zed.id, store), PetalSummary::of(zed));
    const Uuid missing = Uuid::random();
    const auto error = errorOf<PetalStoreError>([&] { PetalAutomationService::inspect(missing, store); });
    EXPECT_EQ(error.kind(), PetalStoreError::Kind::missingPetal);
    EXPECT_EQ(error.description(), "Petal not found: " + missing.toString());
    EXPECT_EQ(PetalAutomationService::defaultPetalsPath(store), folder());
}

TEST_F(PetalAutomationServiceTest, ADryRunBuildsThePetalAndStoresNothing)
{
    const PetalPatchResult result = apply(buildDesk, true);
    EXPECT_TRUE(result.dryRun);
    EXPECT_EQ(result.summary.name, "Desk");
    EXPECT_EQ(result.summary.leafCount, 4);
    EXPECT_EQ(result.summary.styleName, "Rose");
    EXPECT_EQ(result.summary.appBindingCount, 1);
    EXPECT_EQ(result.petalID, result.summary.id);
    EXPECT_EQ(result.references.at("desk"), result.petalID);
    EXPECT_THAT(result.references, SizeIs(3));
    EXPECT_FALSE(QFileInfo::exists(folder()));
}

TEST_F(PetalAutomationServiceTest, ASavedPatchIsReadBackFromTheStore)
{
    const PetalPatchResult result = apply(buildDesk);
    EXPECT_FALSE(result.dryRun);
    ASSERT_THAT(petalFiles(), ElementsAre(QString::fromStdString(result.petalID) + ".json"));

    const PetalDefinition stored = store.load(*Uuid::parse(result.petalID));
    EXPECT_EQ(result.summary, PetalSummary::of(stored));
    const auto entries = stored.leaves[0].module.entries();
    ASSERT_THAT(entries, SizeIs(2));
    EXPECT_EQ(result.references.at("files"), entries[0].id.toString());
    EXPECT_EQ(result.references.at("home"), entries[1].id.toString());
    // Folder paths and application ids are kept as the patch gave them.
    EXPECT_EQ(entries[1].target, PetalTarget(PetalTarget::Folder{"~"}));
    EXPECT_EQ(entries[0].target, PetalTarget(PetalTarget::Application{"org.gnome.Nautilus", "Files"}));
    EXPECT_EQ(stored.appBindings.at(0).petalID, stored.id);

    // The same patch again stores a second Petal of the same name.
    const PetalPatchResult again = apply(buildDesk);
    EXPECT_NE(again.petalID, result.petalID);
    EXPECT_THAT(petalFiles(), SizeIs(2));
    EXPECT_THAT(backups(), IsEmpty());
}

TEST_F(PetalAutomationServiceTest, APatchWithoutReferencesReportsAnEmptyTable)
{
    const auto result = apply(R"({"version": 1, "operations": [{"op": "createPetal", "name": "Plain"}]})");
    EXPECT_THAT(result.references, IsEmpty());
}

TEST_F(PetalAutomationServiceTest, FailingPatchesStoreNothing)
{
    const struct {
        std::string patch;
        Kind kind;
        std::string text;
    } cases[] = {
        {R"({"version": 1, "operations": []})", Kind::invalidPatch, "Invalid petal patch: Patch produced no petal."},
        // The version is checked before any operation runs.
        {R"({"version": 2, "operations": [{"op": "setPetalName", "name": "x"}]})", Kind::unsupportedPatchVersion,
         "Unsupported petal patch version 2."},
        {R"({"version": 1, "operations": [{"op": "setPetalName", "name": "x"}]})", Kind::invalidPatch,
         "Invalid petal patch: No petal in scope. Use createPetal first."},
        {R"({"version": 1, "operations": [{"op": "createPetal", "name": "  "}]})", Kind::validationFailed,
         "Petal validation failed: Petal name is required."},
        {R"({"version": 1, "operations": [{"op": "createPetal", "name": "Big"}, {"op": "setLayout", "leafCount": 13}]})",
         Kind::validationFailed, "Petal validation failed: Leaf count must be between 1 and 12."},
        {R"({"version": 1, "operations": [{"op": "createPetal", "name": ""}, {"op": "setLayout", "leafCount": 0}]})",
         Kind::validationFailed,
         "Petal validation failed: Petal name is required.; Leaf count must be between 1 and 12."},
        {R"({"version": 1, "operations": [{"op": "createPetal", "name": "P"}, {"op": "setLayout", "leafCount": -2}]})",
         Kind::invalidPatch, "Invalid petal patch: leafCount must be between 0 and 100; got -2."},
    };
    for (const auto& c : cases) {
        for (const bool dryRun : {true, false}) {
            const auto error = failure(c.patch, dryRun);
            EXPECT_EQ(error.kind(), c.kind) << c.patch;
            EXPECT_EQ(std::string(error.what()), c.text) << c.patch;
        }
    }
    // Bytes that are no patch document fail with the reader's own error.
    EXPECT_THROW(apply("{\"version\": 1, \"operations\": [", false), json::DecodeError);
    EXPECT_THROW(apply(R"({"version": 1, "operations": [{"op": "addEntry", "leaf": "0", "name": "E",
                          "targetType": "key", "keyCode": 70000}]})"),
                 json::DecodeError);
    EXPECT_FALSE(QFileInfo::exists(folder()));
}

TEST_F(PetalAutomationServiceTest, WarningsPassUnreported)
{
    const auto result = apply(R"({"version": 1, "operations": [{"op": "createPetal", "name": "Split", "leafCount": 2},
        {"op": "setLeafSelectionStyle", "leaf": "0", "selectionStyle": "directionalSplit"},
        {"op": "addEntry", "leaf": "0", "name": "Only", "targetType": "clipboard"}]})");
    EXPECT_THAT(petalFiles(), SizeIs(1));
    EXPECT_EQ(result.summary.name, "Split");
}

TEST_F(PetalAutomationServiceTest, PresetTemplatesBuildTheirPetals)
{
    const PetalSummary logic = PetalAutomationService::createPreset("Studio", "Logic", store);
    const PetalDefinition studio = store.load(*Uuid::parse(logic.id));
    EXPECT_EQ(studio.appearance.styleName, "Lotus");
    EXPECT_EQ(studio.appearance.shapeFamily, PetalShapeFamily::lotus);
    EXPECT_TRUE(studio.appearance.allowOverlapFan);
    EXPECT_EQ(studio.appearance.hoverMagnification, 1.5);
    ASSERT_EQ(studio.leaves.size(), 6u);
    const auto* space = studio.leaves[0].module.get<PetalModule::SingleAction>();
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(space->entry.name, "Space");
    EXPECT_EQ(space->entry.target, PetalTarget(OutputType(OutputType::Key{KeyCombo{49, 0}})));

    const PetalSummary ableton = PetalAutomationService::createPreset("Live Set", "ABLETON", store);
    const PetalDefinition live = store.load(*Uuid::parse(ableton.id));
    EXPECT_EQ(live.appearance.styleName, "Rose");
    EXPECT_EQ(live.appearance.shapeFamily, PetalShapeFamily::rose);
    EXPECT_EQ(live.leaves[0].label, "Session");
    EXPECT_EQ(live.leaves[0].module.kind(), PetalModule::Kind::applicationCollection);

    // "default" is the workspace template here; an unknown word an empty Petal of six.
    const PetalDefinition workspace = store.load(*Uuid::parse(PetalAutomationService::createPreset("W", "default", store).id));
    EXPECT_EQ(workspace.leaves[0].module.kind(), PetalModule::Kind::folderCollection);
    const PetalSummary plain = PetalAutomationService::createPreset("Plain", "unheard-of", store);
    EXPECT_EQ(plain.leafCount, 6);
    EXPECT_EQ(plain.styleName, "Spotlight Glass");
    EXPECT_THAT(petalFiles(), SizeIs(4));
}

TEST_F(PetalAutomationServiceTest, APresetOfAnExistingNameReplacesThatPetalAndBindsToIt)
{
    const vantrel::test::FixedStartingApplications desktop;  // bound to its file manager
    const PetalSummary first = PetalAutomationService::createPreset("Files", "empty", store);
    const PetalSummary finder = PetalAutomationService::createPreset("FILES", "FiNdEr", store);

    EXPECT_EQ(finder.id, first.id);
    EXPECT_EQ(finder.appBindingCount, 1);
    EXPECT_THAT(petalFiles(), ElementsAre(QString::fromStdString(first.id) + ".json"));
    EXPECT_THAT(backups(), SizeIs(1));
    const PetalDefinition stored = store.load(*Uuid::parse(first.id));
    EXPECT_EQ(stored.name, "FILES");
    EXPECT_EQ(stored.appearance.styleName, "Spotlight Glass");
    ASSERT_EQ(stored.appBindings.size(), 1u);
    EXPECT_EQ(stored.appBindings[0].bundleIdentifier, "org.gnome.Nautilus");
    EXPECT_EQ(stored.appBindings[0].appName, "Files");
    EXPECT_EQ(stored.appBindings[0].petalID.toString(), first.id);
}

TEST_F(PetalAutomationServiceTest, TheFileManagerPresetIsBoundToNothingWhenTheDesktopNamesNoFileManager)
{
    const vantrel::test::FixedStartingApplications none(StartingApplications{});
    const PetalSummary files = PetalAutomationService::createPreset("Files", "finder", store);
    EXPECT_EQ(files.appBindingCount, 0);
    EXPECT_EQ(files.styleName, "Spotlight Glass");
}

}  // namespace
