// As a user would: a graph file holding a note-on trigger wired to a key
// action, the application started on the test display with the test MIDI
// system, a note played by another MIDI program, and another X client that
// sees the key combination arrive.
#include "Core/Graph.h"
#include "Core/Json/JsonWriter.h"
#include "Core/ModifierFlags.h"
#include "Input/HIDEventMonitor.h"
#include "Platform/Midi/JackCycleWaiter.h"
#include "Platform/Midi/MidiApiSelector.h"
#include "Platform/X11/XInputRawEventService.h"
#include "Support/WaitFor.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <rtmidi/RtMidi.h>

#include <unistd.h>

using namespace vantrel;

namespace {

// The note-on of middle C on channel 1, from any source, types ⇧⌘K.
Graph noteToKeyGraph()
{
    Graph graph("End to end");
    GraphNode trigger(TriggerDefinition{MidiDescriptor{0, 0x90, 60}, "Note"}, {200, 160});
    GraphNode key(ActionDefinition{OutputType::Key{KeyCombo{40, ModifierFlags::command | ModifierFlags::shift}}, "Key", {}},
                  {460, 160});
    graph.connections.emplace_back(trigger.id, key.id);
    graph.nodes = {trigger, key};
    return graph;
}

}  // namespace

TEST(EndToEnd, ANoteFromAnotherMidiProgramTypesTheKeyCombination)
{
    const char* display = std::getenv("VANTREL_TEST_DISPLAY");
    if (!display) GTEST_SKIP() << "VANTREL_TEST_DISPLAY is not set";
    const auto api = MidiApiSelector::preferredApi();
    if (!api) {
        if (std::getenv("VANTREL_TEST_JACK")) FAIL() << "neither ALSA nor the JACK server can be opened";
        GTEST_SKIP() << "no MIDI system";
    }

    // The user's folders, holding the graph to load at start.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir().mkpath(home.filePath("data/Vantrel")));
    QFile graphFile(home.filePath("data/Vantrel/graph.json"));
    ASSERT_TRUE(graphFile.open(QIODevice::WriteOnly));
    graphFile.write(QByteArray::fromStdString(json::writeDocument(noteToKeyGraph())));
    graphFile.close();

    // Another MIDI program, there before the application starts.
    RtMidiOut keyboard(*api, "e2e-keys-" + std::to_string(getpid()));
    keyboard.openVirtualPort("out");

    // Another X client watching the keyboard.
    XInputRawEventService service{QString::fromLocal8Bit(display)};
    ASSERT_TRUE(service.isMonitoring());
    HIDEventMonitor probe(service);
    QObject owner;
    std::vector<TriggerDescriptor> seen;
    probe.setDelegate(&owner, [&seen](const TriggerDescriptor& trigger) { seen.push_back(trigger); });
    probe.start();

    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", QString::fromLocal8Bit(display));
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_CACHE_HOME", home.filePath("cache"));
    environment.remove("QT_QPA_PLATFORM");
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::MergedChannels);
    QByteArray output;
    QObject::connect(&app, &QProcess::readyRead, &owner, [&] { output += app.readAll(); });
    app.start(QStringLiteral(VANTREL_APP_BINARY), {});
    ASSERT_TRUE(app.waitForStarted(test::eventDeadlineMilliseconds));

    const bool listening = test::waitFor([&] { return output.contains("✅ Listening to MIDI source: e2e-keys-"); });
    if (!listening) {
        app.kill();
        app.waitForFinished();
        FAIL() << "the application did not connect to the test port:\n" << output.toStdString();
    }
    if (*api == RtMidi::UNIX_JACK) JackCycleWaiter().waitCycles(3, test::eventDeadline);

    std::vector<unsigned char> note{0x90, 60, 100};
    keyboard.sendMessage(&note);
    const TriggerDescriptor expected = KeyCombo{40, ModifierFlags::command | ModifierFlags::shift};
    const bool arrived = test::waitFor([&] { return std::find(seen.begin(), seen.end(), expected) != seen.end(); });

    // Let the key sender finish its releases: keys pressed through XTest stay
    // down in the X server when their client goes away mid-combination. The
    // modifiers go up last.
    if (arrived) EXPECT_TRUE(test::waitFor([&] { return service.heldModifiers() == 0; }));
    app.terminate();
    if (!app.waitForFinished(test::eventDeadlineMilliseconds)) app.kill();
    EXPECT_TRUE(arrived) << "the key combination never reached the other client; application output:\n"
                         << output.toStdString();
}
