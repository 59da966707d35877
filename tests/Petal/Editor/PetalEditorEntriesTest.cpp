#include "EditorFixture.h"

#include "Infrastructure/PetalGraphSession.h"
#include "Petal/Editor/PetalEditorEntries.h"
#include "Petal/Editor/PetalEditorLeaves.h"

#include <QFile>
#include <QSignalSpy>
#include <QUuid>

#include <gmock/gmock.h>

using namespace vantrel;
using Value = PetalScreenToolSettings::Value;

namespace {

PetalEntry entry(std::string name, PetalTarget target, bool enabled = true)
{
    return PetalEntry{.name = std::move(name), .target = std::move(target), .enabled = enabled};
}

class PetalEditorEntriesTest : public test::EditorTest {
protected:
    PetalEditorController& editor()
    {
        if (!editor_) {
            editor_ = std::make_unique<PetalEditorController>(services(), initialPetal);
            editor_->appear();
            scheduler.advance(1);
        }
        return *editor_;
    }
    PetalEditorEntries& entries() { return editor().entries(); }

    // The first leaf holds these entries; answers the leaf's id.
    Uuid leafWith(PetalModule module)
    {
        editor().editDraft([&](PetalDefinition& p) { p.leaves[0].module = std::move(module); });
        return editor().draft()->leaves[0].id;
    }
    Uuid leafWith(PetalEntry single) { return leafWith(PetalModule::SingleAction{std::move(single)}); }
    PetalEntry stored(const Uuid& leaf, const Uuid& id) { return *entries().entry(leaf, id); }
    PetalTarget storedTarget(const Uuid& leaf, const Uuid& id) { return stored(leaf, id).target; }
};

TEST_F(PetalEditorEntriesTest, TheUpdatePathChangesOneEntryOfOneLeafOnly)
{
    const PetalEntry a = entry("A", PetalTarget::Folder{"~/A"}), hidden = entry("H", PetalTarget::Folder{}, false);
    const Uuid leaf = leafWith(PetalModule::FolderCollection{{a, hidden}, false});
    // The same entry id in another leaf is not reached.
    editor().editDraft([&](PetalDefinition& p) { p.leaves[1].module = PetalModule::SingleAction{a}; });
    scheduler.advance(1);

    entries().setName(leaf, a.id, "Renamed");
    entries().setName(leaf, hidden.id, "");  // a disabled entry is reached too
    EXPECT_EQ(stored(leaf, a.id).name, "Renamed");
    EXPECT_EQ(stored(leaf, hidden.id).name, "");
    EXPECT_EQ(editor().draft()->leaves[1].module.get<PetalModule::SingleAction>()->entry.name, "A");
    EXPECT_FALSE(editor().draft()->leaves[0].module.wraps());
    EXPECT_TRUE(editor().isDirty());

    // Nothing to reach: no change, no autosave.
    scheduler.advance(1);
    const PetalDefinition before = *editor().draft();
    entries().setName(Uuid::random(), a.id, "X");
    entries().setName(leaf, Uuid::random(), "X");
    entries().setName(editor().draft()->leaves[2].id, a.id, "X");  // an empty leaf
    EXPECT_EQ(*editor().draft(), before);
    EXPECT_FALSE(editor().isDirty());
    EXPECT_FALSE(editor().isAutosavePending());
}

TEST_F(PetalEditorEntriesTest, TwoEditsInARowBothTakeEffectAndAreWrittenOnce)
{
    const PetalEntry app = entry("App", PetalTarget::Application{"org.one", "One"});
    const Uuid leaf = leafWith(app);
    scheduler.advance(1);
    const int before = backupCount();
    entries().setApplicationIdentifier(leaf, app.id, "org.two", std::nullopt);
    entries().setApplicationName(leaf, app.id, "Two");
    EXPECT_EQ(storedTarget(leaf, app.id), PetalTarget(PetalTarget::Application{"org.two", "Two"}));
    scheduler.advance(0.69);
    EXPECT_EQ(backupCount(), before);
    scheduler.advance(0.02);
    EXPECT_EQ(backupCount(), before + 1);
}

TEST_F(PetalEditorEntriesTest, AnApplicationIdTakesTheRunningNameOnlyWhenOneIsFound)
{
    const PetalEntry app = entry("App", PetalTarget::Application{"org.one", "Typed"});
    const PetalEntry launch = entry("Launch", OutputType(OutputType::LaunchApp{"org.one", "Typed"}));
    const Uuid leaf = leafWith(PetalModule::ActionCollection{{app, launch}, true});
    for (const Uuid& id : {app.id, launch.id}) {
        entries().setApplicationIdentifier(leaf, id, "org.gnome.Terminal", "Terminal");
        entries().setApplicationIdentifier(leaf, id, "org.gnome.terminal", std::nullopt);
    }
    EXPECT_EQ(storedTarget(leaf, app.id), PetalTarget(PetalTarget::Application{"org.gnome.terminal", "Terminal"}));
    EXPECT_EQ(storedTarget(leaf, launch.id),
              PetalTarget(OutputType(OutputType::LaunchApp{"org.gnome.terminal", "Terminal"})));
}

TEST_F(PetalEditorEntriesTest, FieldSettersChangeTheTargetTheEntryHoldsNow)
{
    const PetalEntry typed = entry("Typed", OutputType(OutputType::TypeText{"hi", 40}));
    const PetalEntry clip = entry("Clip", PetalTarget::Clipboard{"keep me", false});
    const PetalEntry key = entry("Key", OutputType(OutputType::Key{KeyCombo{8, 0x100000}}));
    const PetalEntry path = entry("Path", OutputType(OutputType::OpenFinderPath{"~/x"}));
    const PetalEntry dir = entry("Dir", PetalTarget::Folder{"~/y"});
    const Uuid leaf = leafWith(PetalModule::ActionCollection{{typed, clip, key, path, dir}, true});

    entries().setTypedText(leaf, typed.id, "  hello ");
    EXPECT_EQ(storedTarget(leaf, typed.id), PetalTarget(OutputType(OutputType::TypeText{"  hello ", 40})));
    entries().setClipboardPaste(leaf, clip.id, true);
    entries().setClipboardText(leaf, clip.id, "new");
    EXPECT_EQ(storedTarget(leaf, clip.id), PetalTarget(PetalTarget::Clipboard{"new", true}));
    entries().setModifiers(leaf, key.id, 0x20000);
    EXPECT_EQ(storedTarget(leaf, key.id), PetalTarget(OutputType(OutputType::Key{KeyCombo{8, 0x20000}})));
    entries().setKeyCombo(leaf, key.id, KeyCombo{40, 0x80000});
    EXPECT_EQ(storedTarget(leaf, key.id), PetalTarget(OutputType(OutputType::Key{KeyCombo{40, 0x80000}})));
    entries().setFinderPath(leaf, path.id, "~/Music ");
    EXPECT_EQ(storedTarget(leaf, path.id), PetalTarget(OutputType(OutputType::OpenFinderPath{"~/Music "})));
    entries().setFolderPath(leaf, dir.id, "");
    EXPECT_EQ(storedTarget(leaf, dir.id), PetalTarget(PetalTarget::Folder{""}));

    // A field of another kind of target changes nothing.
    const PetalDefinition before = *editor().draft();
    entries().setFolderPath(leaf, clip.id, "~/z");
    entries().setTypedText(leaf, key.id, "z");
    entries().setModifiers(leaf, typed.id, 0x20000);
    entries().setFlowName(leaf, dir.id, "z");
    entries().setScreenToolValue(leaf, dir.id, Value::ringDiameter, 50);
    EXPECT_EQ(*editor().draft(), before);
}

TEST_F(PetalEditorEntriesTest, KindMenusReplaceTheTargetWithTheKindsFreshOne)
{
    const PetalEntry key = entry("Key", OutputType(OutputType::Key{KeyCombo{8, 0x100000}}));
    const Uuid leaf = leafWith(key);
    entries().setTargetKind(leaf, key.id, TargetKindUI::output);
    EXPECT_EQ(storedTarget(leaf, key.id), PetalTarget(OutputType(OutputType::OpenFinderPath{"~/Documents"})));
    entries().setOutputKind(leaf, key.id, OutputKindUI::typeText);
    EXPECT_EQ(storedTarget(leaf, key.id), PetalTarget(OutputType(OutputType::TypeText{"", 5})));
    entries().setOutputKind(leaf, key.id, OutputKindUI::key);
    EXPECT_EQ(storedTarget(leaf, key.id), PetalTarget(OutputType(OutputType::Key{})));

    entries().setName(leaf, key.id, "");
    entries().setTargetKind(leaf, key.id, TargetKindUI::zoomToCursor);
    EXPECT_EQ(stored(leaf, key.id).name, "Zoom to Cursor");
    EXPECT_EQ(stored(leaf, key.id).symbolName, "magnifyingglass");
    entries().setTargetKind(leaf, key.id, TargetKindUI::flow);
    EXPECT_EQ(storedTarget(leaf, key.id),
              PetalTarget(PetalTarget::Flow{key.id, graphs.filePath(key.id).toStdString(), "Zoom to Cursor"}));
    EXPECT_FALSE(QFile::exists(graphs.filePath(key.id)));  // choosing creates no file
}

TEST_F(PetalEditorEntriesTest, TheFlowNameNamesTheEntryTooAndTheGraphStaysTheEntrys)
{
    const PetalEntry flow = entry("Mixer", PetalTarget::Flow{Uuid::random(), std::string("/elsewhere.json"), "Old"});
    const Uuid leaf = leafWith(flow);
    entries().setFlowName(leaf, flow.id, "Drums");
    EXPECT_EQ(stored(leaf, flow.id).name, "Drums");
    EXPECT_EQ(storedTarget(leaf, flow.id),
              PetalTarget(PetalTarget::Flow{flow.id, std::string("/elsewhere.json"), "Drums"}));
    entries().setFlowName(leaf, flow.id, "");
    EXPECT_EQ(stored(leaf, flow.id).name, "Drums");
    EXPECT_EQ(storedTarget(leaf, flow.id).get<PetalTarget::Flow>()->name, "");
}

TEST_F(PetalEditorEntriesTest, ScreenToolSettingsAreClampedThroughTheUpdatePath)
{
    const PetalEntry lens = entry("Lens", PetalZoomToCursorConfig{.width = 400, .height = 220});
    const PetalEntry marks = entry("Marks", PetalAnnotateConfig{.defaultTool = PetalAnnotateConfig::Tool::text});
    const Uuid leaf = leafWith(PetalModule::ActionCollection{{lens, marks}, true});
    entries().setLensShape(leaf, lens.id, PetalZoomToCursorConfig::LensShape::circle);
    entries().setScreenToolValue(leaf, lens.id, Value::lensHeight, 800);
    const PetalZoomToCursorConfig stored = *storedTarget(leaf, lens.id).get<PetalZoomToCursorConfig>();
    EXPECT_EQ(stored.width, 700);
    EXPECT_EQ(stored.height, 700);
    entries().updateZoom(leaf, lens.id, [](PetalZoomToCursorConfig& c) { c.staysUntilToggledOff = false; });
    EXPECT_FALSE(storedTarget(leaf, lens.id).get<PetalZoomToCursorConfig>()->staysUntilToggledOff);

    entries().setScreenToolValue(leaf, marks.id, Value::markLineWidth, 20);
    entries().setMarkColor(leaf, marks.id, {0.1, 0.2, 0.3, 0.4});
    EXPECT_EQ(storedTarget(leaf, marks.id),
              PetalTarget(PetalAnnotateConfig{PetalAnnotateConfig::Tool::text, {0.1, 0.2, 0.3, 0.4}, 16, true}));
}

TEST_F(PetalEditorEntriesTest, OpenPetalGraphLinksSavesCreatesAndPostsOnce)
{
    const PetalEntry drums = entry("Drums", PetalTarget::Folder{"~/Music"});
    const Uuid leaf = leafWith(drums);
    QSignalSpy posts(&hub, &NotificationHub::openPetalGraph);

    entries().openPetalGraph(leaf, drums.id);

    const std::string file = graphs.filePath(drums.id).toStdString();
    const PetalTarget linked = PetalTarget::Flow{drums.id, file, "Drums"};
    EXPECT_EQ(storedTarget(leaf, drums.id), linked);
    // The Petal was written with the flow target at once.
    EXPECT_FALSE(editor().isDirty());
    EXPECT_EQ(store.load(editor().draft()->id).leaves[0].module.get<PetalModule::SingleAction>()->entry.target,
              linked);
    // The graph file is named from the entry's id and holds the starting graph.
    EXPECT_EQ(graphs.load(drums.id).name, "Drums Graph");
    ASSERT_EQ(posts.count(), 1);
    const QVariantMap info = posts.at(0).at(0).toMap();
    EXPECT_EQ(info.value("entryID").value<QUuid>().toString(QUuid::WithoutBraces).toUpper().toStdString(),
              drums.id.toString());
    EXPECT_EQ(info.value("entryName").toString(), "Drums");
    EXPECT_EQ(PetalGraphSession::pendingEntryID(), drums.id);
    EXPECT_EQ(PetalGraphSession::pendingEntryName(), "Drums");
    EXPECT_EQ(status(), "Opened Petal Graph");
    EXPECT_EQ(error(), "");

    // A second time reads the graph that is there.
    Graph edited = graphs.load(drums.id);
    edited.name = "Edited";
    graphs.save(edited, drums.id);
    entries().openPetalGraph(leaf, drums.id);
    EXPECT_EQ(graphs.load(drums.id).name, "Edited");
    EXPECT_EQ(posts.count(), 2);
}

// A stored path that points elsewhere is only shown: the graph file is the
// one named from the entry's id, and nothing is written at that path.
TEST_F(PetalEditorEntriesTest, OpenPetalGraphNeverUsesTheStoredPath)
{
    const QString elsewhere = root.filePath("elsewhere.json");
    const PetalEntry flow =
        entry("Flow", PetalTarget::Flow{Uuid::random(), elsewhere.toStdString(), "Other"});
    const Uuid leaf = leafWith(flow);
    entries().openPetalGraph(leaf, flow.id);
    EXPECT_FALSE(QFile::exists(elsewhere));
    EXPECT_TRUE(QFile::exists(graphs.filePath(flow.id)));
    EXPECT_EQ(storedTarget(leaf, flow.id),
              PetalTarget(PetalTarget::Flow{flow.id, graphs.filePath(flow.id).toStdString(), "Flow"}));
}

TEST_F(PetalEditorEntriesTest, ACorruptGraphIsReportedAndNothingIsPosted)
{
    const PetalEntry drums = entry("Drums", PetalTarget::Folder{"~/Music"});
    const Uuid leaf = leafWith(drums);
    graphs.ensureDirectory();
    QFile corrupt(graphs.filePath(drums.id));
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    corrupt.write(R"({"version": 1, "graph": {}})");
    corrupt.close();
    PetalGraphSession::pendingEntryID().reset();
    QSignalSpy posts(&hub, &NotificationHub::openPetalGraph);

    entries().openPetalGraph(leaf, drums.id);
    EXPECT_EQ(error(), "Failed to decode Petal graph.");
    EXPECT_EQ(posts.count(), 0);
    EXPECT_EQ(PetalGraphSession::pendingEntryID(), std::nullopt);
    EXPECT_NE(status(), "Opened Petal Graph");
    // The Petal is still saved with the flow target, and the file is left as it was.
    EXPECT_EQ(store.load(editor().draft()->id).leaves[0].module.get<PetalModule::SingleAction>()->entry.target.kind(),
              PetalTarget::Kind::flow);
    ASSERT_TRUE(corrupt.open(QIODevice::ReadOnly));
    EXPECT_EQ(corrupt.readAll(), QByteArray(R"({"version": 1, "graph": {}})"));
}

// The window still opens, but the error of the failed save stays shown and
// no success is reported.
TEST_F(PetalEditorEntriesTest, OpenPetalGraphAfterAFailedSaveKeepsTheError)
{
    const PetalEntry drums = entry("Drums", PetalTarget::Folder{"~/Music"});
    const Uuid leaf = leafWith(drums);
    scheduler.advance(1);
    editor().editDraft([](PetalDefinition& p) { p.name = " "; });
    QSignalSpy posts(&hub, &NotificationHub::openPetalGraph);

    entries().openPetalGraph(leaf, drums.id);
    EXPECT_EQ(error(), "Petal name is required.");
    EXPECT_EQ(status(), "") << "no status tells of a save that failed";
    EXPECT_TRUE(editor().isDirty());
    EXPECT_EQ(posts.count(), 1);
    EXPECT_TRUE(QFile::exists(graphs.filePath(drums.id)));
}

TEST_F(PetalEditorEntriesTest, OpenPetalGraphForAnEntryNoLongerThereDoesNothing)
{
    const Uuid leaf = leafWith(entry("Drums", PetalTarget::Folder{"~/Music"}));
    QSignalSpy posts(&hub, &NotificationHub::openPetalGraph);
    const Uuid gone = Uuid::random();
    entries().openPetalGraph(leaf, gone);
    EXPECT_EQ(posts.count(), 0);
    EXPECT_FALSE(QFile::exists(graphs.filePath(gone)));
}

}  // namespace
