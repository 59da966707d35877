// The "petal-graph" window's host: which entry it shows, from the hand-over
// record and from "Vantrel.openPetalGraph".
#include "App/PetalGraphWindowHost.h"

#include "Engine/GraphEngine.h"
#include "Infrastructure/NotificationHub.h"
#include "Infrastructure/PetalGraphSession.h"
#include "Petal/Editor/PetalGraphEditorView.h"
#include "Petal/Editor/PetalGraphToolbar.h"
#include "Petal/Persistence/PetalGraphStore.h"
#include "Petal/Persistence/PetalStore.h"
#include "Support/ManualScheduler.h"
#include "Support/RenderToPng.h"
#include "UI/ContentUnavailableView.h"
#include "Support/WaitFor.h"

#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

using namespace vantrel;

namespace {

QUuid quuid(const Uuid& id) { return QUuid::fromString(QString::fromStdString(id.toString())); }

class PetalGraphWindowHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        petals.setDirectoryOverride(root.filePath("Petals"));
        // The hand-over record lives for the process: each test starts as a fresh process would.
        PetalGraphSession::pendingEntryID().reset();
        PetalGraphSession::pendingEntryName() = "Petal Entry";
    }

    PetalGraphWindowHost& show()
    {
        PetalGraphEditorServices services;
        services.scheduler = &scheduler;
        services.graphs = &graphs;
        services.petals = &petals;
        services.userDefaults = &settings;
        host = std::make_unique<PetalGraphWindowHost>(services, hub);
        host->resize(1180, 760);
        host->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host.get(), test::eventDeadlineMilliseconds));
        return *host;
    }
    // Hands an entry over as the Petal editor does: the record first, then the post.
    void handOver(const Uuid& id, const std::string& name)
    {
        PetalGraphSession::pendingEntryID() = id;
        PetalGraphSession::pendingEntryName() = name;
        hub.postOpenPetalGraph(PetalGraphOpenRequest::userInfo(id, name));
    }
    std::string shownName() const { return host->editor()->toolbar()->entryNameLabel()->text().toStdString(); }

    QTemporaryDir root;
    test::ManualScheduler scheduler;
    PetalGraphStore graphs{root.filePath("PetalGraphs")};
    PetalStore petals;
    QSettings settings{root.filePath("defaults.ini"), QSettings::IniFormat};
    NotificationHub hub;
    std::unique_ptr<PetalGraphWindowHost> host;
};

}  // namespace

TEST_F(PetalGraphWindowHostTest, WithNoEntryEverHandedOverItSaysWhereToOpenOne)
{
    show();
    EXPECT_EQ(host->editor(), nullptr);
    EXPECT_FALSE(host->entryID());
    EXPECT_EQ(host->entryName(), "Petal Entry");
    ASSERT_NE(host->placeholder(), nullptr);
    EXPECT_EQ(host->placeholder()->title(), "Open from Petal Editor");
    EXPECT_EQ(host->placeholder()->description(), "Select an entry and choose Open Petal Graph.");
    test::renderToPng(*host, "petal-graph-window-empty");

    // A notification that names nothing usable changes nothing.
    hub.postOpenPetalGraph({{"entryID", QStringLiteral("not a uuid")}}, QStringLiteral("nor this"));
    EXPECT_EQ(host->editor(), nullptr);
    EXPECT_FALSE(PetalGraphSession::pendingEntryID());
}

TEST_F(PetalGraphWindowHostTest, AWindowOpenedAfterTheHandOverShowsThePendingEntry)
{
    const Uuid drums = Uuid::random();
    handOver(drums, "Drums");
    show();
    ASSERT_NE(host->editor(), nullptr);
    EXPECT_EQ(host->placeholder(), nullptr);
    EXPECT_EQ(host->editor()->entryID(), drums);
    EXPECT_EQ(shownName(), "Drums");
    EXPECT_EQ(host->editor()->engine().graph().name, "Drums Graph") << "loaded as it came on screen";
    EXPECT_TRUE(graphs.exists(drums));
}

TEST_F(PetalGraphWindowHostTest, ANotificationTakesItsEntryFromTheUserInfoThenTheObject)
{
    show();
    const Uuid first = Uuid::random();
    handOver(first, "First");
    ASSERT_NE(host->editor(), nullptr);

    struct Case {
        const char* what;
        QVariantMap userInfo;
        QVariant object;
        bool newEntry;     // the object's or the user info's id
        std::string name;  // the name shown afterwards
    };
    const Uuid fromInfo = Uuid::random();
    const Uuid fromObject = Uuid::random();
    const Case cases[] = {
        {"an id and a name", {{"entryID", quuid(fromInfo)}, {"entryName", QStringLiteral("Pads")}}, {}, true, "Pads"},
        {"an id without a name", {{"entryID", quuid(fromInfo)}}, {}, true, "Petal Entry"},
        {"a name that is not text", {{"entryID", quuid(fromInfo)}, {"entryName", 7}}, {}, true, "Petal Entry"},
        {"an id given as text falls back to the object",
         {{"entryID", QStringLiteral("7D3B…")}, {"entryName", QStringLiteral("Ignored")}}, quuid(fromObject), true,
         "First"},  // the object's entry comes under the name pending already
        {"nothing usable", {{"entryID", 12}}, QStringLiteral("text"), false, "Petal Entry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Start each case on the first entry.
        handOver(first, "First");
        const QPointer<PetalGraphEditorView> before = host->editor();
        hub.postOpenPetalGraph(c.userInfo, c.object);
        ASSERT_NE(host->editor(), nullptr);
        if (!c.newEntry) {
            EXPECT_EQ(host->editor(), before.data());
            EXPECT_EQ(host->editor()->entryID(), first);
            EXPECT_EQ(shownName(), "First");
            continue;
        }
        const Uuid expected = c.object.isValid() ? fromObject : fromInfo;
        EXPECT_TRUE(before.isNull()) << "another entry gets a fresh editor";
        EXPECT_EQ(host->editor()->entryID(), expected);
        EXPECT_EQ(*PetalGraphSession::pendingEntryID(), expected);
        EXPECT_EQ(shownName(), c.name);
    }
}

TEST_F(PetalGraphWindowHostTest, TheSameEntryKeepsItsEditorAndEditsAndTakesOnlyTheNewName)
{
    const Uuid drums = Uuid::random();
    handOver(drums, "Drums");
    show();
    PetalGraphEditorView* editor = host->editor();
    ASSERT_NE(editor, nullptr);
    Graph edited = editor->engine().graph();
    edited.name = "Unsaved edit";
    editor->engine().setGraph(edited);

    handOver(drums, "Drum Kit");
    EXPECT_EQ(host->editor(), editor);
    EXPECT_EQ(editor->engine().graph().name, "Unsaved edit");
    EXPECT_EQ(shownName(), "Drum Kit");

    // Another entry: a new editor on an engine of its own, loaded at once.
    const Uuid pads = Uuid::random();
    handOver(pads, "Pads");
    ASSERT_NE(host->editor(), nullptr);
    EXPECT_EQ(host->editor()->entryID(), pads);
    EXPECT_EQ(host->editor()->engine().graph().name, "Pads Graph");
    EXPECT_EQ(graphs.load(drums).name, "Drums Graph") << "unsaved edits are dropped, never written";
}
