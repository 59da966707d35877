#include "UI/Toolbar/PresetBrowserModel.h"

#include "Platform/Memory/MemoryUrlOpener.h"
#include "Platform/Platform.h"
#include "Support/PermissionBitsEnforced.h"
#include "UI/Toolbar/PresetFixture.h"

#include <QScopeGuard>

#include <gmock/gmock.h>

using namespace vantrel;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class PresetActionsTest : public test::PresetFixture {
protected:
    void SetUp() override
    {
        PresetFixture::SetUp();
        model = std::make_unique<PresetBrowserModel>(*engine);
    }

    std::string message() const { return model->message().value_or("<none>").toStdString(); }
    std::vector<std::string> listed() const
    {
        std::vector<std::string> out;
        for (const auto& p : model->catalogue().presets()) out.push_back(p.name.toStdString());
        return out;
    }
    std::string selectedName() const
    {
        const auto s = model->catalogue().selected();
        return s ? s->name.toStdString() : "<none>";
    }
    GraphPresetInfo preset(const QString& name) const
    {
        const auto found = model->catalogue().listedAt(presetFile(name + ".json"));
        EXPECT_TRUE(found) << name.toStdString();
        return found.value_or(GraphPresetInfo{});
    }
    bool isActive(const QString& name) const { return model->catalogue().isActive(preset(name)); }
    static QStringList filesIn(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Makes the presets folder read-only for the rest of the test.
    bool lockFolder()
    {
        bits = std::make_unique<test::PermissionBitsEnforced>();
        QFile::setPermissions(presets(), QFile::ReadOwner | QFile::ExeOwner);
        return bits->holds();
    }
    void TearDown() override
    {
        bits.reset();
        QFile::setPermissions(presets(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    std::unique_ptr<PresetBrowserModel> model;
    std::unique_ptr<test::PermissionBitsEnforced> bits;
};

}  // namespace

TEST_F(PresetActionsTest, SavingWritesTheTrimmedNameSelectsItAndMakesItActive)
{
    engine->setGraph(graph("Current", 2));
    EXPECT_EQ(model->saveNewPreset("  Live Set \n"), PresetBrowserModel::SaveStep::close);
    EXPECT_TRUE(QFileInfo::exists(presetFile("Live Set.json")));
    EXPECT_THAT(listed(), ElementsAre("Live Set"));
    EXPECT_EQ(selectedName(), "Live Set");
    EXPECT_TRUE(isActive("Live Set"));
    EXPECT_EQ(preset("Live Set").nodeCount, 2);
    EXPECT_EQ(message(), "Saved Live Set");
    // Active now and at the next start, as after opening it.
    EXPECT_EQ(remembered(), presetFile("Live Set.json"));
}

TEST_F(PresetActionsTest, SavingUnderAListedNameAsksBeforeOverwriting)
{
    const QString path = writePreset("Drums.json", graph("Old drums", 1));
    const QByteArray before = readFile(path);
    model->refreshPresets(true);
    model->setQuery("something else");  // the confirmation still names the preset found
    engine->setGraph(graph("New drums", 3));

    EXPECT_EQ(model->saveNewPreset("Drums"), PresetBrowserModel::SaveStep::confirmOverwrite);
    ASSERT_TRUE(model->overwriteCandidate());
    EXPECT_EQ(model->overwriteCandidate()->name, "Drums");
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(message(), "<none>");

    EXPECT_TRUE(model->overwrite(*model->overwriteCandidate()));
    EXPECT_EQ(message(), "Updated Drums");
    model->setQuery("");
    EXPECT_EQ(preset("Drums").graphName, "New drums");
    EXPECT_EQ(preset("Drums").nodeCount, 3);
    EXPECT_TRUE(isActive("Drums"));
    EXPECT_EQ(selectedName(), "Drums");
    EXPECT_EQ(remembered(), path);
}

TEST_F(PresetActionsTest, SavingOverAFileThatIsNoPresetWritesNothing)
{
    writeFile(presetFile("Notes.json"), "my own notes");
    model->refreshPresets(true);
    EXPECT_EQ(model->saveNewPreset("Notes"), PresetBrowserModel::SaveStep::stayOpen);
    EXPECT_EQ(message(), "A preset with that name already exists but could not be read.");
    EXPECT_EQ(readFile(presetFile("Notes.json")), "my own notes");
    EXPECT_TRUE(engine->activePresetPath().isEmpty());
}

TEST_F(PresetActionsTest, NamesThatAreNotOneFileInTheFolderAreRefused)
{
    writePreset("Kept.json", graph("Kept"));
    model->refreshPresets(true);
    const QStringList supportBefore = filesIn(AppPaths::supportDirectory());
    const struct {
        QString name;
        std::string line;
    } cases[] = {
        {"", "A preset needs a name."},
        {" \t\n", "A preset needs a name."},
        {".", "A preset name cannot start with \".\"."},
        {"..", "A preset name cannot start with \".\"."},
        {".hidden", "A preset name cannot start with \".\"."},
        {"../../escape", "A preset name cannot start with \".\"."},
        {"sub/name", "A preset name cannot contain \"/\"."},
        {"/etc/passwd", "A preset name cannot contain \"/\"."},
        {QString("a") + QChar(0) + "b", "A preset name cannot contain a NUL character."},
    };
    int reports = 0;
    QObject::connect(model.get(), &PresetBrowserModel::messageChanged, [&reports] { ++reports; });
    model->select(preset("Kept").id);
    for (const auto& c : cases) {
        const int before = reports;
        EXPECT_EQ(model->saveNewPreset(c.name), PresetBrowserModel::SaveStep::stayOpen) << c.line;
        EXPECT_EQ(message(), c.line) << c.name.toStdString();
        EXPECT_FALSE(model->renameSelected(c.name)) << c.line;
        EXPECT_EQ(message(), c.line) << c.name.toStdString();
        EXPECT_EQ(reports, before + 2) << c.line;
    }
    EXPECT_EQ(filesIn(presets()), QStringList{"Kept.json"});
    EXPECT_EQ(filesIn(AppPaths::supportDirectory()), supportBefore);
}

TEST_F(PresetActionsTest, ASaveThatFailsSaysSoAndKeepsTheDialogOpen)
{
    const QString path = writePreset("Kept.json", graph("Kept", 1));
    const QByteArray before = readFile(path);
    model->refreshPresets(true);
    if (!lockFolder()) GTEST_SKIP() << "cannot make permission bits hold here";

    // The line and the banner name the file and the folder that refused it,
    // not only the system's "Permission denied".
    const std::string refused = "its folder Presets is read-only (Permission denied)";
    engine->setGraph(graph("Current", 4));
    EXPECT_EQ(model->saveNewPreset("New"), PresetBrowserModel::SaveStep::stayOpen);
    EXPECT_EQ(message(), "Could not save preset: Presets/New.json cannot be written: " + refused);
    EXPECT_EQ(engine->persistenceErrorMessage().value_or("(none)").toStdString(),
              "Failed to save flow to New.json: Presets/New.json cannot be written: " + refused);
    EXPECT_FALSE(QFileInfo::exists(presetFile("New.json")));

    EXPECT_FALSE(model->overwrite(preset("Kept")));
    EXPECT_EQ(message(), "Could not save preset: Presets/Kept.json cannot be written: " + refused);
    EXPECT_EQ(readFile(path), before);
    EXPECT_FALSE(isActive("Kept"));
    EXPECT_EQ(remembered(), "") << "a preset that was not saved is not the one to open next";
}

TEST_F(PresetActionsTest, OpeningReplacesTheGraphAndRemembersThePreset)
{
    const QString path = writePreset("Keys.json", graph("Keys graph", 5));
    writePreset("Other.json", graph("Other"));
    model->refreshPresets(true);
    EXPECT_TRUE(model->open(preset("Keys")));
    EXPECT_EQ(engine->graph().name, "Keys graph");
    EXPECT_EQ(engine->graph().nodes.size(), 5u);
    EXPECT_EQ(engine->activePresetPath(), path);
    EXPECT_EQ(remembered(), path);
    EXPECT_TRUE(isActive("Keys"));
    EXPECT_EQ(selectedName(), "Keys");
    EXPECT_EQ(message(), "Opened Keys");
}

TEST_F(PresetActionsTest, APresetThatCannotBeOpenedIsReportedAndTheGraphStays)
{
    engine->setGraph(graph("Current", 1));
    for (const char* name : {"Gone", "Broken", "Locked"}) writePreset(QString(name) + ".json", graph(name));
    model->refreshPresets(true);
    const GraphPresetInfo gone = preset("Gone"), broken = preset("Broken"), locked = preset("Locked");

    ASSERT_TRUE(QFile::remove(gone.path));
    EXPECT_FALSE(model->open(gone));
    EXPECT_EQ(message(), "Could not open preset: No such file or directory");
    EXPECT_THAT(listed(), ElementsAre("Broken", "Locked"));  // the list shows what is there now

    writeFile(broken.path, "{\"graph\": \"cut off");
    EXPECT_FALSE(model->open(broken));
    EXPECT_THAT(message(), StartsWith("Could not open preset: Broken.json is neither a preset nor a graph ("));

    {
        test::PermissionBitsEnforced bitsHold;
        QFile::setPermissions(locked.path, QFileDevice::Permissions());
        const auto restore = qScopeGuard([&] { QFile::setPermissions(locked.path, QFile::ReadOwner | QFile::WriteOwner); });
        if (bitsHold.holds()) {
            EXPECT_FALSE(model->open(locked));
            EXPECT_EQ(message(), "Could not open preset: Permission denied");
        }
    }
    EXPECT_EQ(engine->graph().name, "Current");
    EXPECT_TRUE(engine->activePresetPath().isEmpty());
    EXPECT_EQ(remembered(), "");
}

TEST_F(PresetActionsTest, RenamingMovesTheFileAndTheActivePresetWithIt)
{
    const QString old = writePreset("Live.json", graph("Live graph", 2));
    writePreset("Other.json", graph("Other"));
    model->refreshPresets(true);
    ASSERT_TRUE(model->open(preset("Live")));

    EXPECT_TRUE(model->renameSelected("  Live 2024 "));
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_THAT(listed(), ElementsAre("Live 2024", "Other"));
    EXPECT_EQ(selectedName(), "Live 2024");
    EXPECT_EQ(model->catalogue().selectedID(), GraphPresetInfo::standardized(presetFile("Live 2024.json")));
    EXPECT_EQ(preset("Live 2024").graphName, "Live graph");  // the graph keeps its name
    EXPECT_EQ(message(), "Renamed to Live 2024");

    // Still the active preset: the next save goes to the new file, and the
    // next start opens it.
    EXPECT_TRUE(isActive("Live 2024"));
    EXPECT_EQ(engine->activePresetPath(), presetFile("Live 2024.json"));
    EXPECT_EQ(remembered(), presetFile("Live 2024.json"));
    engine->saveFlow(engine->activePresetPath());
    EXPECT_FALSE(QFileInfo::exists(old));
}

TEST_F(PresetActionsTest, RenamingToItsOwnNameOrOntoAnotherPreset)
{
    writePreset("Live.json", graph("Live"));
    writePreset("Other.json", graph("Other"));
    model->refreshPresets(false);
    model->select(preset("Live").id);

    EXPECT_TRUE(model->renameSelected("Live "));
    EXPECT_EQ(message(), "<none>");

    EXPECT_FALSE(model->renameSelected("Other"));
    EXPECT_EQ(message(), "A graph preset named Other already exists.");
    EXPECT_THAT(listed(), ElementsAre("Live", "Other"));

    // A name that differs only in letter case is another file here.
    EXPECT_TRUE(model->renameSelected("live"));
    EXPECT_THAT(listed(), ElementsAre("Other", "live"));

    // Nothing selected: nothing to rename.
    model->setQuery("zzz");
    EXPECT_FALSE(model->renameSelected("Third"));
    EXPECT_THAT(listed(), ElementsAre("Other", "live"));

    model->setQuery("");
    if (!lockFolder()) GTEST_SKIP() << "cannot make permission bits hold here";
    EXPECT_FALSE(model->renameSelected("Third"));
    EXPECT_THAT(message(), StartsWith("Could not rename preset: "));
    EXPECT_THAT(message(), HasSubstr("Permission denied"));
    EXPECT_THAT(listed(), ElementsAre("Other", "live"));
}

TEST_F(PresetActionsTest, DuplicatingTakesTheNextFreeCopyName)
{
    const QString loop = writePreset("Loop.json", graph("Loop graph", 1));
    writePreset("Loop Copy.json", graph("c1"));
    writePreset("Loop Copy 2.json", graph("c2"));
    model->refreshPresets(false);

    model->duplicate(preset("Loop"));
    EXPECT_EQ(readFile(presetFile("Loop Copy 3.json")), readFile(loop));
    EXPECT_EQ(selectedName(), "Loop Copy 3");
    EXPECT_EQ(message(), "Duplicated as Loop Copy 3");

    model->duplicate(preset("Loop Copy"));
    EXPECT_TRUE(QFileInfo::exists(presetFile("Loop Copy Copy.json")));
    EXPECT_EQ(message(), "Duplicated as Loop Copy Copy");

    if (!lockFolder()) GTEST_SKIP() << "cannot make permission bits hold here";
    model->duplicate(preset("Loop"));
    EXPECT_THAT(message(), StartsWith("Could not duplicate preset: "));
    EXPECT_THAT(message(), HasSubstr("Permission denied"));
    EXPECT_FALSE(QFileInfo::exists(presetFile("Loop Copy 4.json")));
}

TEST_F(PresetActionsTest, MovingToTheTrashKeepsTheFileRecoverable)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString live = writePreset("Live.json", graph("Live"));
    setModified(live, now);
    setModified(writePreset("Older.json", graph("Older")), now.addDays(-1));
    setModified(writePreset("Oldest.json", graph("Oldest")), now.addDays(-2));
    model->refreshPresets(true);
    ASSERT_TRUE(model->open(preset("Live")));
    const QByteArray bytes = readFile(live);

    // Not the selected one: the selection stays.
    model->moveToTrash(preset("Oldest"));
    EXPECT_EQ(selectedName(), "Live");
    EXPECT_EQ(message(), "Moved Oldest to the Trash");

    // The selected, active one: nothing is active, the first shown is selected.
    model->moveToTrash(preset("Live"));
    EXPECT_EQ(message(), "Moved Live to the Trash");
    EXPECT_THAT(listed(), ElementsAre("Older"));
    EXPECT_EQ(selectedName(), "Older");
    EXPECT_TRUE(engine->activePresetPath().isEmpty());
    EXPECT_EQ(readFile(trashFolder() + "/files/Live.json"), bytes);
    EXPECT_THAT(readFile(trashFolder() + "/info/Live.json.trashinfo").toStdString(),
                HasSubstr("Path=" + QUrl::fromLocalFile(live).toString(QUrl::FullyEncoded).mid(7).toStdString()));

    if (!lockFolder()) GTEST_SKIP() << "cannot make permission bits hold here";
    ASSERT_TRUE(model->open(preset("Older")));
    model->moveToTrash(preset("Older"));
    EXPECT_EQ(message(), "Could not move preset to Trash: Permission denied");
    EXPECT_THAT(listed(), ElementsAre("Older"));
    EXPECT_EQ(selectedName(), "Older");
    EXPECT_TRUE(isActive("Older"));
}

TEST_F(PresetActionsTest, RevealShowsTheFileInTheFileManager)
{
    auto opener = std::make_unique<MemoryUrlOpener>();
    MemoryUrlOpener& urls = *opener;
    Platform::setUrlOpener(std::move(opener));
    const QString path = writePreset("Live.json", graph("Live"));
    model->refreshPresets(true);
    model->reveal(preset("Live"));
    EXPECT_EQ(urls.revealedItems, std::vector<QString>{path});
    EXPECT_EQ(message(), "<none>");

    // Neither a file manager nor a folder handler: the browser's line says so.
    urls.revealSucceeds = false;
    model->reveal(preset("Live"));
    EXPECT_EQ(message(), "Could not reveal Live: no file manager answered and no application opens its folder");
}

TEST_F(PresetActionsTest, TheHeaderSaveProposesTheGraphName)
{
    engine->setGraph(Graph());
    EXPECT_EQ(model->proposedSaveName(), "");
    engine->setGraph(graph("Live Rig"));
    EXPECT_EQ(model->proposedSaveName(), "Live Rig");
}
