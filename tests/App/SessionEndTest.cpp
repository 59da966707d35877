// As at log-out: the X server, the MIDI server and Vantrel end together.
// Each run has an X server and a JACK server of its own, which the test ends
// while Vantrel runs or quits; the test's own X connections are closed
// first, as Xlib would end the test when its server goes.
#include "Core/Graph.h"
#include "Petal/Persistence/PetalStore.h"
#include "Platform/KeyMap.h"
#include "Support/PrivateServers.h"
#include "Support/ProgramOutput.h"
#include "Support/RunningVantrel.h"
#include "Support/UserAtTheCanvas.h"
#include "Support/WaitFor.h"
#include "Support/WindowProbe.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <list>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace vantrel;

namespace {

using test::WindowProbe;

// The keys that show the Petals, as another application's user types them,
// and the names of the Petals they show.
struct PetalKey {
    std::uint16_t code;
    KeySym symbol;
    const char* petal;
};
constexpr PetalKey ringKey{96, XK_F5, "Ring"};
constexpr PetalKey lensKey{97, XK_F6, "Lens"};
constexpr PetalKey drawingKey{98, XK_F7, "Drawing"};

KeyCombo comboOf(PetalKey key) { return {key.code, KeyMap::flagsOfKey(key.code)}; }

// A Petal whose every leaf runs `target`: wherever the pointer rests, that
// is chosen.
PetalDefinition petalOf(const std::string& name, const PetalTarget& target)
{
    PetalDefinition petal = PetalDefinition::empty(name, 4);
    for (PetalLeaf& leaf : petal.leaves) {
        leaf.label = name;
        leaf.module = PetalModule::SingleAction{PetalEntry{.name = name, .target = target}};
    }
    return petal;
}

ActionDefinition showPetal(const Uuid& petal, PetalPresentationMode mode)
{
    return ActionDefinition{
        OutputType::ShowPetal{petal, mode, PetalCursorAnchor::currentCursor, true, false}, "Show Petal", {}};
}

// The three screen tools, each behind a Petal of its own that a key shows;
// holding the right button shows the first, so the right button is grabbed.
struct SessionDocuments {
    std::vector<PetalDefinition> petals;
    Graph graph{"Session"};

    SessionDocuments()
    {
        PetalCursorHighlightConfig ring;
        ring.staysUntilToggledOff = true;
        petals = {petalOf(ringKey.petal, ring), petalOf(lensKey.petal, PetalZoomToCursorConfig{}),
                  petalOf(drawingKey.petal, PetalAnnotateConfig{})};
        const std::pair<TriggerDescriptor, ActionDefinition> wires[] = {
            {comboOf(ringKey), showPetal(petals[0].id, PetalPresentationMode::latched)},
            {comboOf(lensKey), showPetal(petals[1].id, PetalPresentationMode::latched)},
            {comboOf(drawingKey), showPetal(petals[2].id, PetalPresentationMode::latched)},
            {MouseTrigger{1, 0, 0.2}, showPetal(petals[0].id, PetalPresentationMode::momentary)},
        };
        double y = 120;
        for (const auto& [trigger, action] : wires) {
            GraphNode from(TriggerDefinition{trigger, "Trigger"}, {200, y});
            GraphNode to(action, {460, y});
            graph.connections.emplace_back(from.id, to.id);
            graph.nodes.push_back(from);
            graph.nodes.push_back(to);
            y += 140;
        }
    }
};

int sessionsStarted = 0;

// One session: an X server and a JACK server of its own, and Vantrel on them.
class Session {
public:
    // Starts Vantrel on the servers with the Petals and `canvas` as its
    // working graph, and waits for its main window and its MIDI client.
    void start(const Graph& canvas)
    {
        ASSERT_FALSE(display.display().isEmpty()) << "Xvfb did not start: " << display.output();
        if (!midi.isReady()) {
            // scripts/test has a JACK server: this one must start too.
            if (std::getenv("VANTREL_TEST_JACK")) FAIL() << "jackd did not start: " << midi.output();
            GTEST_SKIP() << "no JACK server can be started";
        }
        ASSERT_TRUE(home.isValid() && QDir().mkpath(test::dataFolderOf(home)));
        QFile graphFile(QDir(test::dataFolderOf(home)).filePath("graph.json"));
        ASSERT_TRUE(graphFile.open(QIODevice::WriteOnly));
        graphFile.write(QByteArray::fromStdString(json::writeDocument(canvas)));
        graphFile.close();
        nodes = canvas.nodes.size();
        petalStore.setDirectoryOverride(QDir(test::dataFolderOf(home)).filePath("Petals"));
        for (const PetalDefinition& petal : documents.petals) {
            petalStore.save(petal);
            storedPetals.push_back(petalStore.load(petal.id));
        }

        windows.emplace(display.display());
        ASSERT_TRUE(windows->display());
        ASSERT_TRUE(test::startVantrel(app, QStringLiteral(VANTREL_APP_BINARY), display.display(), home,
                                       {{"JACK_DEFAULT_SERVER", midi.name()}, {"JACK_NO_START_SERVER", "1"}}));
        ASSERT_TRUE(test::waitFor([&] { return (main = windows->mainWindowOf(app.processId())).has_value(); }))
            << output();
        ASSERT_TRUE(test::waitFor([&] { return output().find("✅ MIDI setup complete") != std::string::npos; }))
            << "no MIDI client on the JACK server:\n" << output();
        pointer = main->frame.center();
        windows->moveTo(pointer);
    }

    std::string output() { return said.str(); }

    // Vantrel's windows that float above the others.
    std::set<Window> floating()
    {
        std::set<Window> ids;
        for (const WindowProbe::TopLevel& window : windows->windowsOf(app.processId()))
            if (window.overrideRedirect) ids.insert(window.id);
        return ids;
    }

    // Types `key`, waits for its Petal (a new window centred on the
    // pointer) and returns its window; none when no Petal came.
    std::optional<Window> showPetal(PetalKey key)
    {
        const std::set<Window> before = floating();
        windows->typeKey(key.symbol);
        std::optional<Window> petal;
        test::waitFor([&] {
            for (const WindowProbe::TopLevel& window : windows->windowsOf(app.processId())) {
                const QPoint offset = window.frame.center() - pointer;
                if (window.overrideRedirect && !before.count(window.id) && offset.manhattanLength() <= 2)
                    petal = window.id;
            }
            return petal.has_value();
        });
        return petal;
    }

    // Shows the Petal of `key` and chooses its leaf up and right of the
    // pointer; true once the Petal has gone and a window of the tool has come.
    bool switchOn(PetalKey key)
    {
        const std::set<Window> before = floating();
        const qsizetype taking = said.petalsTakingInput(key.petal);
        const std::optional<Window> petal = showPetal(key);
        if (!petal) return false;
        windows->moveTo(pointer + QPoint(80, -80));
        // A press counts once the Petal takes input: its window comes first,
        // and on a busy machine its watch of the pointer much later.
        if (!test::waitFor([&] { return said.petalsTakingInput(key.petal) > taking; })) return false;
        windows->click();
        const bool switched = test::waitFor([&] {
            const std::set<Window> now = floating();
            return !now.count(*petal)
                   && std::any_of(now.begin(), now.end(), [&](Window id) { return !before.count(id); });
        });
        windows->moveTo(pointer);
        return switched;
    }

    // Vantrel must have ended by itself, by no signal, without waiting for
    // the JACK server: one that is shutting down holds a client's close for
    // ten of its client timeouts (20 s here), while Vantrel gives what is
    // left of ending 5 s once the work is saved.
    void expectEndedByNoSignal()
    {
        constexpr int endsWithinMilliseconds = 15'000;
        const bool finished = app.state() == QProcess::NotRunning || app.waitForFinished(endsWithinMilliseconds);
        if (!finished) app.kill();
        app.waitForFinished();
        ASSERT_TRUE(finished) << "still running after the session ended:\n" << output();
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << "ended by a signal:\n" << output();
    }

    // Ends the session as `end` says; the test's own connection to the
    // display goes first.
    void end(const std::function<void(Session&)>& ending)
    {
        windows.reset();
        ending(*this);
    }

    SessionDocuments documents;
    std::size_t nodes = 0;
    std::vector<PetalDefinition> storedPetals;
    test::PrivateXServer display;
    test::PrivateJackServer midi{QStringLiteral("vantrel-session-%1-%2").arg(getpid()).arg(++sessionsStarted)};
    QTemporaryDir home;
    PetalStore petalStore;
    std::optional<WindowProbe> windows;
    QProcess app;
    test::ProgramOutput said{app};
    std::optional<WindowProbe::TopLevel> main;
    QPoint pointer;
};

}  // namespace

// The ring, the lens and the drawing layer are on and a Petal is shown when
// the session ends, in either order of the display going and Vantrel being
// told to quit. Nothing of the user's is lost.
TEST(SessionEndTest, WithAPetalShownAndEveryScreenToolOnVantrelEndsByNoSignalAndLosesNothing)
{
    struct Ending {
        const char* what;
        std::function<void(Session&)> end;
    };
    const Ending endings[] = {
        {"the display and the MIDI server end, then SIGTERM",
         [](Session& session) {
             session.midi.stop();
             session.display.end();
             session.app.terminate();
         }},
        {"SIGTERM, and at once the display and the MIDI server end",
         [](Session& session) {
             session.app.terminate();
             session.display.stop();
             session.midi.stop();
         }},
    };
    // Kept to the end: a JACK server that was shutting down while Vantrel
    // closed its client takes its own time to end, and they end side by side.
    std::list<Session> sessions;
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.what);
        Session& session = sessions.emplace_back();
        session.start(session.documents.graph);
        if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure()) return;

        ASSERT_TRUE(session.switchOn(ringKey)) << "the ring did not come:\n" << session.output();
        ASSERT_TRUE(session.switchOn(lensKey)) << "the lens did not come:\n" << session.output();
        ASSERT_TRUE(session.switchOn(drawingKey)) << "the drawing layer did not come:\n" << session.output();
        ASSERT_TRUE(session.showPetal(ringKey)) << "no Petal over the tools:\n" << session.output();
        QDir().mkpath(QStringLiteral(VANTREL_TEST_ARTIFACTS));
        session.windows->settled(QRect(0, 0, 1920, 1080))
            .save(QStringLiteral(VANTREL_TEST_ARTIFACTS) + "/session-end-every-tool-on.png");

        session.end(ending.end);
        session.expectEndedByNoSignal();
        EXPECT_EQ(test::nodesKeptIn(session.home), session.nodes) << session.output();
        for (const PetalDefinition& petal : session.storedPetals)
            EXPECT_EQ(session.petalStore.load(petal.id), petal) << petal.name;
    }
}

// A node drawn just before the display ends, with no time to quit: Qt ends
// the process when its own connection breaks, and the node is kept first.
TEST(SessionEndTest, ANodeDrawnJustBeforeTheDisplayEndsIsKept)
{
    Session session;
    session.start(Graph("Session"));
    if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(test::drawNode(*session.windows, *session.main, session.said, session.main->frame.center(), XK_t, 1))
        << "the node never reached the canvas:\n" << session.output();

    session.end([](Session& ended) {
        ended.display.stop();
        ended.midi.stop();
    });
    session.expectEndedByNoSignal();
    EXPECT_EQ(test::nodesKeptIn(session.home), 1u) << session.output();
}
