// As a user would: a graph file holding a note-on trigger wired to an
// action, the application started on the test display with the test MIDI
// system, a note played by another MIDI program, and other X clients that
// watch what arrives on the display.
#include "Core/Graph.h"
#include "Core/Json/JsonReader.h"
#include "Core/ModifierFlags.h"
#include "Engine/VantrelPresetDocument.h"
#include "Support/KeyProbe.h"
#include "Support/ProgramOutput.h"
#include "Support/RunningVantrel.h"
#include "Support/UserAtTheCanvas.h"
#include "Support/WaitFor.h"
#include "Support/WindowProbe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

using namespace vantrel;

namespace {

using test::KeyProbe;
using test::RunningVantrel;
using test::TestSystems;
using test::testSystems;
using test::triggerToActionGraph;
using test::waitFor;
using test::WindowProbe;

const KeyCombo commandShiftK{40, ModifierFlags::command | ModifierFlags::shift};

ActionDefinition showPetal(const Uuid& petal, PetalPresentationMode mode)
{
    return ActionDefinition{
        OutputType::ShowPetal{petal, mode, PetalCursorAnchor::currentCursor, true, false}, "Show Petal", {}};
}

// The note-on of middle C on channel 1, from any source, types ⇧⌘K.
Graph noteToKeyGraph()
{
    return triggerToActionGraph("End to end", TriggerDefinition{MidiDescriptor{0, 0x90, 60}, "Note"},
                                ActionDefinition{OutputType::Key{commandShiftK}, "Key", {}});
}

// The note-on of D shows a Petal, latched at the pointer.
Graph noteToPetalGraph(const Uuid& petal)
{
    return triggerToActionGraph("Petal end to end", TriggerDefinition{MidiDescriptor{0, 0x90, 62}, "Note"},
                                showPetal(petal, PetalPresentationMode::latched));
}

// Holding the right button for 0.2 s shows a Petal for as long as it is held.
Graph holdToPetalGraph(const Uuid& petal)
{
    return triggerToActionGraph("Hold end to end", TriggerDefinition{MouseTrigger{1, 0, 0.2}, "Hold"},
                                showPetal(petal, PetalPresentationMode::momentary));
}

// Four leaves, the first (centre line 45 degrees, up and right) typing Ctrl+Shift+K.
PetalDefinition keysPetal()
{
    PetalDefinition petal = PetalDefinition::empty("Keys", 4);
    petal.leaves[0].label = "Ctrl Shift K";
    petal.leaves[0].module = PetalModule::SingleAction{
        PetalEntry{.name = "Ctrl Shift K", .symbolName = "keyboard", .target = OutputType::Key{commandShiftK}}};
    petal.leaves[1].label = "Copy";
    petal.leaves[2].label = "Paste";
    petal.leaves[3].label = "Undo";
    return petal;
}


}  // namespace

TEST(EndToEnd, ANoteFromAnotherMidiProgramTypesTheKeyCombination)
{
    std::string skipReason;
    bool failInstead = false;
    const auto systems = testSystems(skipReason, failInstead);
    if (!systems) {
        if (failInstead) FAIL() << skipReason;
        GTEST_SKIP() << skipReason;
    }
    KeyProbe probe(systems->display);
    ASSERT_TRUE(probe.isWatching());
    RunningVantrel app(QStringLiteral(VANTREL_APP_BINARY), systems->display, *systems->api, noteToKeyGraph());
    ASSERT_TRUE(app.listening()) << "the application did not connect to the test port:\n" << app.output();

    app.playNote(60);
    const bool arrived = waitFor([&] { return probe.saw(commandShiftK); });

    // Let the key sender finish its releases: keys pressed through XTest stay
    // down in the X server when their client goes away mid-combination.
    if (arrived) {
        EXPECT_TRUE(waitFor([&] { return probe.modifiersUp(); }));
    }
    EXPECT_TRUE(arrived) << "the key combination never reached the other client; application output:\n"
                         << app.output();
}

// The start-up benchmark's probe: the application reports its first painted
// window, then (after a second) its settled memory, and quits cleanly, its
// input sources stopping before the devices they use go.
TEST(EndToEnd, StartsReportsItsFirstPaintAndQuitsCleanly)
{
    const char* display = std::getenv("VANTREL_TEST_DISPLAY");
    if (!display) GTEST_SKIP() << "VANTREL_TEST_DISPLAY is not set";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());

    QProcess app;
    ASSERT_TRUE(test::startVantrel(app, QStringLiteral(VANTREL_APP_BINARY), QString::fromLocal8Bit(display), home,
                                   {{"VANTREL_STARTUP_PROBE", "1"}}));
    const bool finished = app.waitForFinished(60000);
    const QByteArray output = app.readAll();
    if (!finished) app.kill();
    ASSERT_TRUE(finished) << output.toStdString();
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(app.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("startup-probe shown_ns=")) << output.toStdString();
    EXPECT_TRUE(output.contains("startup-probe settled_rss_kb=")) << output.toStdString();
}

// A Petal test: the probes, the application with a graph and the keys
// Petal, and the pointer resting over its main window.
class PetalEndToEnd : public ::testing::Test {
protected:
    void start(Graph (*graphFor)(const Uuid&))
    {
        std::string skipReason;
        bool failInstead = false;
        systems = testSystems(skipReason, failInstead);
        if (!systems) {
            if (failInstead) FAIL() << skipReason;
            GTEST_SKIP() << skipReason;
        }
        probe = std::make_unique<KeyProbe>(systems->display);
        ASSERT_TRUE(probe->isWatching());
        windows = std::make_unique<WindowProbe>(systems->display);
        ASSERT_TRUE(windows->display());
        const PetalDefinition petal = keysPetal();
        app = std::make_unique<RunningVantrel>(QStringLiteral(VANTREL_APP_BINARY), systems->display, *systems->api,
                                               graphFor(petal.id), std::vector<PetalDefinition>{petal});
        ASSERT_TRUE(app->listening()) << "the application did not start:\n" << app->output();
        ASSERT_TRUE(waitFor([&] { return (main = windows->mainWindowOf(app->pid())).has_value(); }));
        pointer = main->frame.center();
        windows->moveTo(pointer);
    }

    bool overlayAppears()
    {
        return waitFor([&] { return (overlay = windows->overlayOf(app->pid())).has_value(); });
    }
    // Onto the ⇧⌘K leaf: it grows into its highlight, and the shape with it.
    bool moveOntoTheKeyLeaf()
    {
        const std::vector<QRect> resting = windows->shapeOf(overlay->id);
        windows->moveTo(pointer + QPoint(80, -80));
        return waitFor([&] { return windows->shapeOf(overlay->id) != resting; });
    }
    bool overlayGoes()
    {
        return waitFor([&] { return !windows->overlayOf(app->pid()); });
    }
    bool keysArrive()
    {
        const bool arrived = waitFor([&] { return probe->saw(commandShiftK); });
        if (arrived) {
            EXPECT_TRUE(waitFor([&] { return probe->modifiersUp(); }));  // the key sender's releases
        }
        return arrived;
    }

    std::optional<TestSystems> systems;
    std::unique_ptr<KeyProbe> probe;
    std::unique_ptr<WindowProbe> windows;
    std::unique_ptr<RunningVantrel> app;
    std::optional<WindowProbe::TopLevel> main;
    std::optional<WindowProbe::TopLevel> overlay;
    QPoint pointer;
};

TEST_F(PetalEndToEnd, ANoteShowsAPetalAtThePointerAndClickingALeafTypesItsKeys)
{
    start(noteToPetalGraph);
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_FALSE(windows->overlayOf(app->pid())) << "an overlay before any note";
    const Window focusBefore = windows->focus();

    // The note opens a new override-redirect window centred on the pointer.
    app->playNote(62);
    ASSERT_TRUE(overlayAppears()) << "no overlay appeared; application output:\n" << app->output();
    EXPECT_NEAR(overlay->frame.center().x(), pointer.x(), 1);
    EXPECT_NEAR(overlay->frame.center().y(), pointer.y(), 1);
    EXPECT_EQ(windows->focus(), focusBefore) << "the overlay took the keyboard focus";
    // Without a compositor the window is cut to the flower.
    EXPECT_GT(windows->shapeOf(overlay->id).size(), 1u) << "the overlay is not shaped";

    EXPECT_TRUE(moveOntoTheKeyLeaf()) << "the leaf under the pointer was never highlighted";
    // Once the highlight has settled, a picture of the overlay over the main window.
    std::vector<QRect> last = windows->shapeOf(overlay->id);
    int steady = 0;
    waitFor([&] {
        const std::vector<QRect> now = windows->shapeOf(overlay->id);
        steady = now == last ? steady + 1 : 0;
        last = now;
        return steady >= 20;
    });
    const QString artifacts = QStringLiteral(VANTREL_TEST_ARTIFACTS);
    QDir().mkpath(artifacts);
    windows->screenshot(main->frame).save(artifacts + "/petal-overlay-over-main-window.png");

    // A press counts once the overlay takes input, which on a busy machine
    // may come well after its window.
    ASSERT_TRUE(waitFor([&] { return app->said(test::petalTakesInputLine("Keys")); }))
        << "the overlay never took input; application output:\n" << app->output();
    windows->click();
    EXPECT_TRUE(overlayGoes()) << "the overlay stayed";
    EXPECT_TRUE(keysArrive()) << "the leaf's key combination never reached the other client; application output:\n"
                              << app->output();
}

// While the hold is held the hold monitor has the pointer grabbed: the
// overlay follows where the pointer is, and the release runs the leaf there.
TEST_F(PetalEndToEnd, HoldingTheRightButtonShowsAPetalAndTheReleaseRunsTheLeafUnderThePointer)
{
    start(holdToPetalGraph);
    if (IsSkipped() || HasFatalFailure()) return;
    windows->button(3, true);
    const bool shown = overlayAppears();
    if (!shown) windows->button(3, false);
    ASSERT_TRUE(shown) << "no overlay appeared; application output:\n" << app->output();

    EXPECT_TRUE(moveOntoTheKeyLeaf()) << "the leaf under the pointer was never highlighted";
    windows->button(3, false);
    EXPECT_TRUE(overlayGoes()) << "the overlay stayed";
    EXPECT_TRUE(keysArrive()) << "the leaf's key combination never reached the other client; application output:\n"
                              << app->output();
}

namespace {

// Starts Vantrel as test::startWithoutMidi does. The program is named by
// its whole path: a run may start in a working folder of its own.
std::optional<WindowProbe::TopLevel> startWithoutMidi(QProcess& app, WindowProbe& windows, const char* display,
                                                      const QTemporaryDir& home)
{
    return test::startWithoutMidi(app, QFileInfo(QStringLiteral(VANTREL_APP_BINARY)).absoluteFilePath(), windows,
                                  QString::fromLocal8Bit(display), home);
}

}  // namespace

// As a user would: a node drawn with a key over the canvas, Vantrel ended one
// way or another, started again; each run draws one more node on what the
// run before left, so the working graph counts the runs that kept it.
TEST(WorkKeptEndToEnd, WhatTheCanvasHeldIsThereAfterEveryWayVantrelEnds)
{
    const char* display = std::getenv("VANTREL_TEST_DISPLAY");
    if (!display) GTEST_SKIP() << "VANTREL_TEST_DISPLAY is not set";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    WindowProbe windows(QString::fromLocal8Bit(display));
    ASSERT_TRUE(windows.display());

    struct Ending {
        const char* what;
        KeySym node;  // the key that draws the run's node
        std::function<void(QProcess&, Window)> end;
        bool killed = false;
    };
    const Ending endings[] = {
        {"SIGTERM, as at log-out", XK_t, [](QProcess& app, Window) { app.terminate(); }},
        {"kill -9 after a pause in editing", XK_a,
         [&](QProcess& app, Window) {
             // The pause before the write is well under a second.
             EXPECT_TRUE(test::waitFor([&] { return test::nodesKeptIn(home) == 2u; }));
             app.kill();
         },
         true},
        {"the Quit command (Ctrl+Q)", XK_d, [&](QProcess&, Window) { windows.typeKey(XK_q, true); }},
        {"closing the main window", XK_t, [&](QProcess&, Window main) { windows.askToClose(main); }},
        {"Quit (Ctrl+Q) typed into the Petal editor", XK_d,
         [&](QProcess& app, Window main) {
             windows.typeKey(XK_p, true, true);  // Window > Petal Editor
             std::optional<WindowProbe::TopLevel> editor;
             const bool opened = test::waitFor([&] {
                 for (const WindowProbe::TopLevel& w : windows.windowsOf(app.processId()))
                     if (w.id != main && !w.overrideRedirect && w.frame.width() > 600) editor = w;
                 return editor.has_value();
             });
             ASSERT_TRUE(opened) << "the Petal editor did not open";
             // Keys go to it once it has the keyboard.
             if (!test::waitFor([&] { return windows.focus() == editor->id; })) {
                 windows.moveTo(editor->frame.topLeft() + QPoint(editor->frame.width() / 2, 12));
                 windows.click();
             }
             ASSERT_TRUE(test::waitFor([&] { return windows.focus() == editor->id; }))
                 << "the Petal editor never took the keyboard";
             windows.typeKey(XK_q, true);
         }},
    };
    for (std::size_t run = 0; run < std::size(endings); ++run) {
        const Ending& ending = endings[run];
        SCOPED_TRACE(ending.what);
        QProcess app;
        test::ProgramOutput said(app);
        const std::optional<WindowProbe::TopLevel> main = startWithoutMidi(app, windows, display, home);
        ASSERT_TRUE(main) << said.str();

        // Over the canvas, a place of its own for each run's node. Ending
        // it before the node reached the canvas would prove nothing.
        const QPoint at = main->frame.center() + QPoint(-250 + 250 * static_cast<int>(run % 3),
                                                        -150 + 250 * static_cast<int>(run / 3));
        ASSERT_TRUE(test::drawNode(windows, *main, said, at, ending.node, run + 1))
            << "the node never reached the canvas:\n" << said.str();

        ending.end(app, main->id);
        const bool finished = app.waitForFinished(test::eventDeadlineMilliseconds);
        if (!finished) app.kill();
        app.waitForFinished();
        const std::string output = said.str();
        ASSERT_TRUE(finished) << "still running; output:\n" << output;
        if (!ending.killed) {
            EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << output;
            EXPECT_EQ(app.exitCode(), 0) << output;
        }
        ASSERT_EQ(test::nodesKeptIn(home), run + 1) << output;
    }
}

namespace {

// Vantrel in a private home where graph.json cannot be written (a folder
// stands in its place), on the test display, with a probe of its windows.
class UnkeptCanvasEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        display = std::getenv("VANTREL_TEST_DISPLAY");
        if (!display) GTEST_SKIP() << "VANTREL_TEST_DISPLAY is not set";
        ASSERT_TRUE(home.isValid());
        graphFile = test::dataFolderOf(home) + "/graph.json";
        ASSERT_TRUE(QDir().mkpath(graphFile));
        windows = std::make_unique<WindowProbe>(QString::fromLocal8Bit(display));
        ASSERT_TRUE(windows->display());
    }

    // Starts Vantrel and draws a node, which makes `nodes` on its canvas;
    // its main window, none when it never showed.
    std::optional<WindowProbe::TopLevel> startAndDraw(QProcess& app, std::size_t nodes)
    {
        said = std::make_unique<test::ProgramOutput>(app);
        std::optional<WindowProbe::TopLevel> main = startWithoutMidi(app, *windows, display, home);
        if (main) {
            EXPECT_TRUE(test::drawNode(*windows, *main, *said, main->frame.center() + QPoint(-250, -150), XK_t, nodes))
                << "the node never reached the canvas:\n" << said->str();
        }
        return main;
    }
    // The question is a sheet over the window: whether it was put up, or
    // done, `times` times in this run.
    bool asked(qsizetype times)
    {
        return test::waitFor([&] { return said->sheetsShown(question) == times; });
    }
    bool answered(qsizetype times)
    {
        return test::waitFor([&] { return said->sheetsDone(question) == times; });
    }

    // Waits for Vantrel to end (killed when it does not); whether it ended
    // by itself, and what it said on the way.
    bool ends(QProcess& app, std::string& output)
    {
        const bool finished = app.waitForFinished(test::eventDeadlineMilliseconds);
        if (!finished) app.kill();
        app.waitForFinished();
        output = said->str();
        return finished;
    }

    static inline const QByteArray question = "Your Latest Changes Are Not Kept";
    const char* display = nullptr;
    QTemporaryDir home;
    QString graphFile;
    std::unique_ptr<WindowProbe> windows;
    std::unique_ptr<test::ProgramOutput> said;
};

}  // namespace

// As a user would: graph.json cannot be written (a folder stands in its
// place), a node is drawn, and Vantrel is asked to end. It used to end with
// status 0 and no word, the node lost. Quitting from the window asks first
// ("Keep Editing" leaves it running); a termination signal, with nobody to
// answer, ends it with a console line that names what was not kept.
TEST_F(UnkeptCanvasEndToEnd, QuittingWithACanvasThatCannotBeKeptAsksFirstAndASignalSaysWhatWasLost)
{
    struct Ending {
        const char* what;
        std::function<void(QProcess&)> end;
        const char* said;  // the first line of its own that the ending leaves
    };
    const Ending endings[] = {
        {"SIGTERM, with nobody to answer", [](QProcess& app) { app.terminate(); }, "ℹ️ Quitting on SIGTERM"},
        // "Keep Editing" has the keyboard; Tab goes on to "Save Elsewhere…", then "Quit Anyway".
        {"Quit Anyway",
         [&](QProcess&) {
             windows->typeKey(XK_Tab);
             windows->typeKey(XK_Tab);
             windows->typeKey(XK_space);
         },
         nullptr},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.what);
        QProcess app;
        const std::optional<WindowProbe::TopLevel> main = startAndDraw(app, 1);
        ASSERT_TRUE(main) << said->str();

        windows->typeKey(XK_q, true);
        ASSERT_TRUE(asked(1)) << "Ctrl+Q asked nothing:\n" << said->str();
        windows->typeKey(XK_Escape);
        ASSERT_TRUE(answered(1)) << "Escape did not keep Vantrel running:\n" << said->str();
        windows->askToClose(main->id);
        ASSERT_TRUE(asked(2)) << "closing the window asked nothing:\n" << said->str();
        EXPECT_EQ(app.state(), QProcess::Running);
        EXPECT_TRUE(windows->mainWindowOf(app.processId()).has_value());

        ending.end(app);
        std::string output;
        ASSERT_TRUE(ends(app, output)) << "still running; output:\n" << output;
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << output;
        EXPECT_EQ(app.exitCode(), 0) << output;
        if (ending.said) {
            EXPECT_NE(output.find(ending.said), std::string::npos) << output;
        }
        const std::string notKept = "❌ Not kept: the latest changes to the canvas could not be written to "
                                    + graphFile.toStdString() + ": " + graphFile.toStdString() + " is a folder";
        EXPECT_NE(output.find(notKept), std::string::npos) << output;
        EXPECT_TRUE(QFileInfo(graphFile).isDir());
    }
}

// As a user would: graph.json cannot be written (a folder stands in its
// place), a node is drawn, Ctrl+Q asks, and "Save Elsewhere…" is answered in
// the save panel, Qt's own here: its proposed name in the folder it shows,
// or a path typed in. The panel used to close and leave the question as it
// was, with nothing written. Now the chosen file holds the canvas as a
// preset, and Vantrel ends with status 0; the next start opens that preset,
// so each run's file holds one node more.
TEST_F(UnkeptCanvasEndToEnd, SaveElsewhereKeepsTheCanvasInTheChosenFileAndQuits)
{
    // The panel opens in the working folder; a path typed in leads elsewhere.
    QTemporaryDir workingFolder;
    QTemporaryDir otherFolder;
    ASSERT_TRUE(workingFolder.isValid() && otherFolder.isValid());
    struct Answer {
        const char* what;
        QString typed;     // none: the proposed name as it stands
        QString expected;  // the file that holds the canvas
    };
    const Answer answers[] = {
        {"the proposed name", QString(), workingFolder.filePath("Untitled Graph.json")},
        {"a path typed in", otherFolder.filePath("Kept Canvas.json"), otherFolder.filePath("Kept Canvas.json")},
    };
    for (std::size_t run = 0; run < std::size(answers); ++run) {
        const Answer& answer = answers[run];
        SCOPED_TRACE(answer.what);
        QProcess app;
        app.setWorkingDirectory(workingFolder.path());
        const std::optional<WindowProbe::TopLevel> main = startAndDraw(app, run + 1);
        ASSERT_TRUE(main) << said->str();

        windows->typeKey(XK_q, true);
        ASSERT_TRUE(asked(1)) << "Ctrl+Q asked nothing:\n" << said->str();
        // "Keep Editing" has the keyboard; Tab goes on to "Save Elsewhere…".
        windows->typeKey(XK_Tab);
        windows->typeKey(XK_space);
        std::optional<WindowProbe::TopLevel> panel;
        ASSERT_TRUE(test::waitFor([&] {
            for (const WindowProbe::TopLevel& w : windows->windowsOf(app.processId()))
                if (w.id != main->id && !w.overrideRedirect) panel = w;
            return panel && windows->focus() == panel->id;
        })) << "no save panel took the keyboard";
        // The name field has the keyboard, its proposed name selected.
        if (!answer.typed.isEmpty()) windows->typeText(answer.typed);
        windows->typeKey(XK_Return);

        std::string output;
        const bool ended = ends(app, output);
        if (!ended) {
            const QString artifacts = QStringLiteral(VANTREL_TEST_ARTIFACTS);
            QDir().mkpath(artifacts);
            windows->screenshot(main->frame).save(artifacts + "/save-elsewhere-still-running.png");
        }
        ASSERT_TRUE(ended) << "still running; output:\n" << output;
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << output;
        EXPECT_EQ(app.exitCode(), 0) << output;

        QFile kept(answer.expected);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << "nothing at " << answer.expected.toStdString() << "; output:\n"
                                                     << output;
        const QByteArray bytes = kept.readAll();
        VantrelPresetDocument preset;
        EXPECT_NO_THROW(preset = json::decodeDocument<VantrelPresetDocument>(
                            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
            << bytes.toStdString();
        EXPECT_EQ(preset.graph.nodes.size(), run + 1) << "the drawn node is not in the preset";
        EXPECT_TRUE(QFileInfo(graphFile).isDir());
    }
}
