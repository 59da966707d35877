#pragma once

#include "Core/Graph.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"
#include "Petal/Persistence/PetalStore.h"
#include "Platform/Midi/MidiApiSelector.h"
#include "Support/MidiRoute.h"
#include "Support/ProgramOutput.h"
#include "Support/WaitFor.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <rtmidi/RtMidi.h>

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::test {

// Where the application keeps its per-user files in a private home: the
// desktop's default folders below HOME.
inline QString dataFolderOf(const QTemporaryDir& home) { return home.filePath(".local/share/Vantrel"); }
inline QString configFolderOf(const QTemporaryDir& home) { return home.filePath(".config/Vantrel"); }

// A user who has seen the welcome card: nothing sheets over the window the
// tests point at. The first start in `home` writes the settings.
inline bool markWelcomeSeen(const QTemporaryDir& home)
{
    if (!QDir().mkpath(configFolderOf(home))) return false;
    QFile settings(QDir(configFolderOf(home)).filePath("Vantrel.conf"));
    if (settings.exists()) return true;  // a later start in the same home keeps what the earlier ones saved
    if (!settings.open(QIODevice::WriteOnly)) return false;
    return settings.write("[General]\nVantrelHasSeenWelcomeSplash=true\n") > 0;
}

// The application on the test display (xcb), with `home` as its home and no
// XDG folder set, so that it finds its folders as it does in a desktop
// session: ~/.local/share/Vantrel and ~/.config/Vantrel. As a session has,
// it has a runtime folder of its own user's: the home, which only this user
// may enter; nothing it leaves there outlives the test. It reports its
// state for the tests to wait for (stateReportRules).
inline QProcessEnvironment applicationEnvironment(const QString& display, const QTemporaryDir& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    environment.insert("HOME", home.path());
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        environment.remove(folder);
    environment.insert("XDG_RUNTIME_DIR", home.path());
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("QT_LOGGING_RULES", stateReportRules);
    return environment;
}

// The nodes of the working graph kept in `home`; none when there is no
// readable graph.
inline std::optional<std::size_t> nodesKeptIn(const QTemporaryDir& home)
{
    QFile kept(dataFolderOf(home) + "/graph.json");
    if (!kept.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = kept.readAll();
    try {
        return json::decodeDocument<Graph>(std::string_view(bytes.constData(), bytes.size())).nodes.size();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Starts `program` on `display` in `home`, as a user who has seen the
// welcome card, with `extra` added to its environment; its output is merged.
inline bool startVantrel(QProcess& app, const QString& program, const QString& display, const QTemporaryDir& home,
                         const QList<QPair<QString, QString>>& extra = {})
{
    if (!markWelcomeSeen(home)) return false;
    QProcessEnvironment environment = applicationEnvironment(display, home);
    for (const auto& [name, value] : extra) environment.insert(name, value);
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(program, {});
    return app.waitForStarted(eventDeadlineMilliseconds);
}

// A graph of one trigger wired to one action.
inline Graph triggerToActionGraph(const std::string& name, const TriggerDefinition& trigger,
                                  const ActionDefinition& action)
{
    Graph graph(name);
    GraphNode from(trigger, {200, 160});
    GraphNode to(action, {460, 160});
    graph.connections.emplace_back(from.id, to.id);
    graph.nodes = {from, to};
    return graph;
}

// The test display and MIDI system, or why a test of the whole application
// cannot run.
struct TestSystems {
    QString display;
    std::optional<RtMidi::Api> api;
};

inline std::optional<TestSystems> testSystems(std::string& skipReason, bool& failInstead)
{
    const char* display = std::getenv("VANTREL_TEST_DISPLAY");
    if (!display) {
        skipReason = "VANTREL_TEST_DISPLAY is not set";
        return std::nullopt;
    }
    const auto api = MidiApiSelector::preferredApi();
    if (!api) {
        failInstead = std::getenv("VANTREL_TEST_JACK") != nullptr;
        skipReason = failInstead ? "neither ALSA nor the JACK server can be opened" : "no MIDI system";
        return std::nullopt;
    }
    return TestSystems{QString::fromLocal8Bit(display), api};
}

// The whole application, `program`, on the test display and MIDI system,
// with a home of its own that holds `graph` as the graph to load at start,
// and another MIDI program connected to it.
class RunningVantrel {
public:
    RunningVantrel(const QString& program, const QString& display, RtMidi::Api api, const Graph& graph,
                   const std::vector<PetalDefinition>& petals = {})
        : keyboard_(api, "e2e-keys-" + std::to_string(getpid()), "out")
    {
        if (!home_.isValid() || !QDir().mkpath(dataFolderOf(home_))) return;
        QFile graphFile(QDir(dataFolderOf(home_)).filePath("graph.json"));
        if (!graphFile.open(QIODevice::WriteOnly)) return;
        graphFile.write(QByteArray::fromStdString(json::writeDocument(graph)));
        graphFile.close();
        if (!markWelcomeSeen(home_)) return;
        PetalStore store;
        store.setDirectoryOverride(QDir(dataFolderOf(home_)).filePath("Petals"));
        for (const PetalDefinition& petal : petals) store.save(petal);

        process_.setProcessEnvironment(applicationEnvironment(display, home_));
        process_.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&process_, &QProcess::readyRead, &owner_, [this] { output_ += process_.readAll(); });
        process_.start(program, {});
        started_ = process_.waitForStarted(eventDeadlineMilliseconds);
    }
    ~RunningVantrel() { quit(); }
    RunningVantrel(const RunningVantrel&) = delete;
    RunningVantrel& operator=(const RunningVantrel&) = delete;

    // Ended as a session ends it, the application quits as its Quit
    // command does: windows close, MIDI clients leave the MIDI system, and
    // it exits with status 0. Its home stays until this object goes.
    void quit()
    {
        if (!started_) return;
        started_ = false;
        process_.terminate();
        const bool finished = process_.waitForFinished(eventDeadlineMilliseconds);
        if (!finished) process_.kill();
        process_.waitForFinished();
        output_ += process_.readAll();
        EXPECT_TRUE(finished) << "still running after SIGTERM; output:\n" << output();
        EXPECT_EQ(process_.exitStatus(), QProcess::NormalExit) << output();
        EXPECT_EQ(process_.exitCode(), 0) << output();
        EXPECT_TRUE(output_.contains("Quitting on SIGTERM")) << output();
    }

    // Started and listening to the other MIDI program.
    bool listening()
    {
        if (!started_) return false;
        const bool listening = waitFor([&] { return said("✅ Listening to MIDI source: e2e-keys-"); });
        return listening && keyboard_.waitForListener();
    }
    void playNote(unsigned char note)
    {
        keyboard_.play({0x90, note, 100});
    }
    qint64 pid() const { return process_.processId(); }
    // Whether it has said `text` so far (waiting in test::waitFor lets more come).
    bool said(const QByteArray& text) const { return output_.contains(text); }
    std::string output() const { return output_.toStdString(); }
    const QTemporaryDir& home() const { return home_; }

private:
    QTemporaryDir home_;
    // Another MIDI program, there before the application starts.
    OtherMidiProgram keyboard_;
    QProcess process_;
    QObject owner_;
    QByteArray output_;
    bool started_ = false;
};

}  // namespace vantrel::test
