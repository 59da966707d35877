// From a MIDI note arriving through RtMidi (its callback on the MIDI thread)
// to the Petal overlay mapped on the X display, as the application does it:
// the MIDI input, the engine's dispatch, the show-Petal action, the runtime
// on the X11 backends (the frontmost application over EWMH, the screens and
// pointer, global input), the Petal store on disk and the overlay window.
// Another X client notes when the window is mapped. Targets: 25 ms for a
// Petal shown before, 50 ms for the first Petal after start.
//
// Needs an X display (VANTREL_TEST_DISPLAY or DISPLAY, no compositor in the
// test Xvfb, so the overlay is shaped) and a MIDI system (JACK under
// scripts/test). The first benchmark runs once, first, in a fresh process
// that has prepared the Petal its graph names, as the application does when
// its start-up ends: run the program again for another sample of the first
// Petal after start.
#include "LatencySupport.h"
#include "NoteShowsPetal.h"
#include "SettledFiles.h"

#include "Engine/ExecutorActionRunner.h"
#include "Engine/GraphEngine.h"
#include "Platform/Time/Scheduler.h"
#include "Input/MidiManager.h"
#include "Petal/Persistence/PetalGraphStore.h"
#include "Petal/Persistence/PetalStore.h"
#include "Petal/Runtime/PetalRuntimeController.h"
#include "Platform/Freedesktop/FreedesktopWorkspace.h"
#include "Platform/Memory/MemoryClipboard.h"
#include "Platform/Midi/JackCycleWaiter.h"
#include "Platform/Midi/MidiApiSelector.h"
#include "Platform/Midi/MidiPortName.h"
#include "Platform/Midi/RtMidiInputSystem.h"
#include "Platform/X11/X11ScreenLayout.h"
#include "Platform/X11/XInputRawEventService.h"

#include <QApplication>
#include <QLabel>
#include <QWindow>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

using namespace vantrel;
using namespace vantrel::bench;

namespace {

// Another X client: it watches the root window for override-redirect windows
// of this process being mapped and unmapped, on a thread of its own so that
// the moment is noted whatever the main thread is doing. It also plays the
// window manager of a desktop with one application in front (an editor that
// no Petal is bound to), so the runtime asks EWMH as it does on a desktop.
class OverlayWatcher {
public:
    explicit OverlayWatcher(const char* display) : connection_(xcb_connect(display, nullptr))
    {
        if (xcb_connection_has_error(connection_)) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        pidAtom_ = atom("_NET_WM_PID");
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);

        frontmost_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, 0, frontmost_, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        static const char wmClass[] = "editor\0org.example.Editor";
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, frontmost_, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            sizeof wmClass, wmClass);
        const std::uint32_t otherPid = 1;
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, frontmost_, pidAtom_, XCB_ATOM_CARDINAL, 32, 1, &otherPid);
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root_, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 32, 1,
                            &frontmost_);
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root_, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 32, 1,
                            &frontmost_);
        xcb_flush(connection_);
        ready_ = true;
        thread_ = std::thread([this] { run(); });
    }
    ~OverlayWatcher()
    {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (ready_) {
            xcb_delete_property(connection_, root_, atom("_NET_ACTIVE_WINDOW"));
            xcb_delete_property(connection_, root_, atom("_NET_CLIENT_LIST"));
            xcb_destroy_window(connection_, frontmost_);
            xcb_flush(connection_);
        }
        xcb_disconnect(connection_);
    }

    bool ready() const { return ready_; }
    // When the last overlay was mapped (0: not since the last reset).
    std::atomic<Clock::rep> mapped{0};
    // How many overlays of this process are mapped now.
    std::atomic<int> shown{0};

private:
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(reply);
        return value;
    }
    bool ours(xcb_window_t window)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        const bool mine = reply && xcb_get_property_value_length(reply) == 4
                          && *static_cast<const std::uint32_t*>(xcb_get_property_value(reply))
                                 == static_cast<std::uint32_t>(getpid());
        std::free(reply);
        return mine;
    }
    void run()
    {
        pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
        while (!stop_) {
            poll(&descriptor, 1, 20);
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const Clock::rep now = Clock::now().time_since_epoch().count();
                const auto type = event->response_type & 0x7f;
                if (type == XCB_MAP_NOTIFY) {
                    const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
                    if (map->override_redirect && ours(map->window)) {
                        overlays_.push_back(map->window);
                        mapped = now;
                        ++shown;
                    }
                } else if (type == XCB_UNMAP_NOTIFY) {
                    const auto* unmap = reinterpret_cast<const xcb_unmap_notify_event_t*>(event);
                    if (std::erase(overlays_, unmap->window) > 0) --shown;
                }
                std::free(event);
            }
            if (xcb_connection_has_error(connection_)) return;
        }
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    xcb_window_t frontmost_ = 0;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
    bool ready_ = false;
    std::atomic<bool> stop_{false};
    std::vector<xcb_window_t> overlays_;  // the watcher thread's own
    std::thread thread_;
};

// The application's pieces on a home of their own: a store of ten Petals,
// "Global" among them, and a graph whose note-on of D shows one of them.
struct Application {
    QTemporaryDir home;
    PetalStore store;
    PetalGraphStore graphs{home.filePath("PetalGraphs")};
    X11ScreenLayout screens;
    XInputRawEventService input;
    FreedesktopWorkspace workspace{std::make_unique<EwmhWindowList>()};
    MemoryClipboard clipboard;
    std::unique_ptr<PetalRuntimeController> controller;
    GraphEngine engine{true, engineServices()};

    static GraphEngineServices engineServices()
    {
        GraphEngineServices services;
        services.scheduler = &Scheduler::system();
        services.actions = &ExecutorActionRunner::shared();
        return services;
    }

    Application()
    {
        store.setDirectoryOverride(home.filePath("Petals"));
        store.save(PetalDefinition::empty("Global", 6));
        Uuid requested;
        for (int i = 0; i < 9; ++i) {
            PetalDefinition other = PetalDefinition::empty("Petal " + std::to_string(i), 6);
            store.save(other);
            requested = other.id;
        }
        bench::settleFiles(home.filePath("Petals"));
        controller = std::make_unique<PetalRuntimeController>(PetalRuntimeController::Services{
            &store, &graphs, &Scheduler::system(), &input, &screens, &workspace, &clipboard, nullptr});
        PetalRuntime::registerShared(controller.get());

        engine.setGraph(bench::noteShowsPetal(MidiDescriptor{0, 0x90, 62}, requested));
        // As the application does when its start-up ends, before live input.
        controller->prepare({requested});
    }
    ~Application()
    {
        controller->cancel(false);
        PetalRuntime::registerShared(nullptr);
    }
};

// The MIDI program that plays the notes, and the application's MIDI input
// listening to it.
struct MidiPath {
    RtMidiOut keys;
    RtMidiInputSystem rtmidi;
    StampingMidiInput input{rtmidi};
    MidiManager manager{input, 0};
    bool connected = false;

    explicit MidiPath(RtMidi::Api api) : keys(api, "VantrelBenchPetalKeys")
    {
        keys.openVirtualPort("Bench Petal Keys");
        QuietConsole quiet;
        manager.refreshSources();
        for (const auto& [source, name] : manager.sourceNames())
            if (MidiPortName::portPart(name) == "Bench Petal Keys") {
                manager.connect(source);
                connected = true;
            }
        if (connected && api == RtMidi::UNIX_JACK) JackCycleWaiter().waitCycles(3);
    }
};

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5))
{
    const auto deadline = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

void noteToOverlayMapped(benchmark::State& state, bool warm)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("needs an X display (VANTREL_TEST_DISPLAY or DISPLAY)");
        return;
    }
    const auto api = MidiApiSelector::preferredApi();
    if (!api) {
        state.SkipWithError("no MIDI system (start jackd -d dummy, or use scripts/test)");
        return;
    }
    OverlayWatcher watcher(qgetenv("DISPLAY").constData());
    Application app;
    MidiPath midi(*api);
    if (!watcher.ready() || !app.home.isValid() || !midi.connected) {
        state.SkipWithError("the display, the home folder or the MIDI port is missing");
        return;
    }
    QObject::connect(&midi.manager, &MidiManager::messageReceived, &app.engine, [&app](const MidiMessage& m) {
        app.engine.processTrigger(TriggerDescriptor(m.descriptor), m.value, m.echoOf);
    });
    std::atomic<Clock::rep> painted{0};
    QObject::connect(app.controller.get(), &PetalRuntimeController::framePainted, app.controller.get(), [&painted] {
        if (painted == 0) painted = Clock::now().time_since_epoch().count();
    });

    std::vector<unsigned char> note{0x90, 62, 100};
    auto present = [&]() -> bool {
        midi.input.arrived = 0;
        watcher.mapped = 0;
        painted = 0;
        midi.keys.sendMessage(&note);
        return waitUntil([&] { return watcher.mapped != 0 && painted != 0; });
    };
    auto close = [&] {
        app.controller->cancel(false);
        waitUntil([&] { return watcher.shown == 0; });
    };
    if (warm) {
        present();  // the Petal has been shown before
        close();
    }

    Latencies latencies;
    std::vector<double> toFrame;
    int lost = 0;
    for (auto _ : state) {
        if (!present() || midi.input.arrived == 0) {
            // The MIDI system dropped the note: counted, not timed.
            ++lost;
            state.SetIterationTime(0);
            close();
            continue;
        }
        const Clock::time_point arrived{Clock::duration(midi.input.arrived.load())};
        latencies.add(state, Clock::time_point(Clock::duration(watcher.mapped.load())) - arrived);
        toFrame.push_back(
            std::chrono::duration<double, std::milli>(Clock::time_point(Clock::duration(painted.load())) - arrived)
                .count());
        close();
    }
    latencies.report(state);
    if (!toFrame.empty()) {
        std::sort(toFrame.begin(), toFrame.end());
        state.counters["first_frame_ms"] = toFrame[toFrame.size() / 2];
    }
    state.counters["lost"] = lost;
}

void BM_MidiNoteToPetalMappedFirstAfterStart(benchmark::State& state) { noteToOverlayMapped(state, false); }
void BM_MidiNoteToPetalMappedWarm(benchmark::State& state) { noteToOverlayMapped(state, true); }

// Registered first: it runs first, in a process that has shown no Petal yet.
BENCHMARK(BM_MidiNoteToPetalMappedFirstAfterStart)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MidiNoteToPetalMappedWarm)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The test display when there is one, else the session's.
    if (const char* test = std::getenv("VANTREL_TEST_DISPLAY")) setenv("DISPLAY", test, 1);
    const char* display = std::getenv("DISPLAY");
    setenv("QT_QPA_PLATFORM", display && *display ? "xcb" : "offscreen", 1);
    // The user's folders of a temporary home: the style manager and the
    // stores never touch the real ones.
    QTemporaryDir home;
    setenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit().constData(), 1);
    QApplication application(argc, argv);
    // The application's main window is on screen before any note: fonts and
    // the display connection are warm, as they are there.
    QLabel window(QStringLiteral("Vantrel"));
    window.resize(640, 400);
    window.show();
    waitUntil([&window] { return window.windowHandle() && window.windowHandle()->isExposed(); });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
