// From a command to the first frame its window has painted, in the running
// application (the application object, its engine and a main window on
// screen): the Petal editor from the "Petal Editor" menu item with 100 Petals
// in the store, the Petal graph window as the editor's "Open Petal Graph"
// asks for it (an entry graph of 40 nodes), and the settings sheet and the
// graph preset browser from the toolbar's buttons (20 presets of 60 nodes).
// The target is 150 ms each.
//
// Every iteration opens a window that does not exist yet and closes it
// afterwards, so each is a first open; what the process keeps from one
// open to the next (fonts, icons, the picture caches) is warm after the
// first. The "first_ms" counter is the process's very first open of that
// window, as a user sees it after start (run the binary a few times for a
// median of it).
//
// Offscreen by default; with QT_QPA_PLATFORM=xcb on VANTREL_TEST_DISPLAY,
// else DISPLAY (no display: nothing runs).
#include "LargeGraph.h"
#include "SettledFiles.h"

#include "App/MainWindow.h"
#include "App/VantrelApp.h"
#include "Core/Json/JsonWriter.h"
#include "Core/Storage/AppPaths.h"
#include "Core/Storage/UserDefaults.h"
#include "Engine/VantrelPresetDocument.h"
#include "Infrastructure/AppStorageKeys.h"
#include "Infrastructure/NotificationHub.h"
#include "Infrastructure/PetalGraphSession.h"
#include "Platform/Time/Scheduler.h"
#include "Infrastructure/UpdateChecker.h"
#include "Input/LiveInput.h"
#include "Petal/Persistence/PetalGraphStore.h"
#include "Petal/Persistence/PetalStore.h"
#include "Petal/Persistence/StoredPresetPetals.h"
#include "UI/Main/ContentView.h"
#include "UI/Toolbar/MainToolbar.h"
#include "UI/Toolbar/ToolbarButton.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>

using namespace vantrel;

namespace {

constexpr qint64 deadlineMs = 20000;

// Notes the first paint of any window but the main one.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* mainWindow) : main_(mainWindow) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    void arm() { painted_ = nullptr; }
    QWidget* painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_ && watched->isWidgetType()) {
            QWidget* window = static_cast<QWidget*>(watched)->window();
            if (window != main_) painted_ = window;
        }
        return false;
    }

private:
    QWidget* main_;
    QPointer<QWidget> painted_;
};

void writePetals(int count)
{
    PetalStore& store = PetalStore::shared();
    for (int i = 0; i < count; ++i) {
        PetalDefinition petal = PetalDefinition::workspaceTemplate();
        petal.name = "Workspace " + std::to_string(i);
        store.save(petal);
    }
    bench::settleFiles(store.directoryPath());
}

void writePresets(int count)
{
    const QString folder = AppPaths::supportSubdirectory(QStringLiteral("Presets"));
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        VantrelPresetDocument document;
        document.graph = bench::largeGraph(60);
        document.graph.name = "Preset " + std::to_string(i);
        QFile file(folder + QStringLiteral("/Preset %1.json").arg(i));
        if (!file.open(QIODevice::WriteOnly)) continue;
        file.write(QByteArray::fromStdString(json::writeDocument(document, {.pretty = true, .sortKeys = true})));
    }
}

// The application with its main window on screen and the stores filled.
struct Application {
    StoredPresetPetals petals{PetalStore::shared()};
    std::unique_ptr<VantrelApp> app;
    MainWindow* main = nullptr;
    Uuid entry = Uuid::random();

    Application()
    {
        writePetals(100);
        writePresets(20);
        Graph graph = bench::largeGraph(40);
        graph.name = "Entry";
        PetalGraphStore::shared().save(graph, entry);

        VantrelApp::Setup setup;
        setup.scheduler = &Scheduler::system();
        // A closed local port: the launch check fails at once and loads nothing worth measuring.
        setup.makeUpdateChecker = [](QObject* parent) {
            return new UpdateChecker(QUrl(QStringLiteral("http://127.0.0.1:9/update-manifest.json")),
                                     QStringLiteral("1.0.0"), parent);
        };
        setup.ensureDefaultPetal = []() -> std::optional<std::string> {
            PetalStore::shared().ensureDefaultPetal();
            return std::nullopt;
        };
        setup.petals = &petals;
        setup.addInputServices = &LiveInput::addServices;
        // A user who has seen the welcome card: the windows open from a free window.
        UserDefaults::shared().setValue(AppStorageKeys::hasSeenWelcome, true);
        app = std::make_unique<VantrelApp>(std::move(setup));
        main = app->openMainWindow();
        QElapsedTimer settle;
        settle.start();
        // The first paint, then the deferred start-up after it.
        while (settle.elapsed() < 1500) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    QAction* menuItem(const QString& text) const
    {
        for (QAction* a : main->menuBar()->findChildren<QAction*>())
            if (a->text() == text) return a;
        return nullptr;
    }
    ToolbarButton* toolbarButton(const QString& caption) const { return main->content()->toolbar()->button(caption); }
};

// Made on first use, gone before the Qt application.
std::unique_ptr<Application>& running()
{
    static std::unique_ptr<Application> app;
    return app;
}

Application& application()
{
    if (!running()) running() = std::make_unique<Application>();
    return *running();
}

std::map<std::string, double>& firstOpens()
{
    static std::map<std::string, double> opens;
    return opens;
}

// Runs `command`, then the event loop until a window other than the main
// one has painted; closes that window and waits until it is gone.
void openToFirstFrame(benchmark::State& run, const std::string& name, const std::function<void()>& command)
{
    Application& a = application();
    PaintWatch watch(a.main);
    run.SetLabel(QGuiApplication::platformName().toStdString());
    for (auto _ : run) {
        watch.arm();
        QElapsedTimer timer;
        timer.start();
        command();
        while (!watch.painted()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (timer.elapsed() > deadlineMs) {
                run.SkipWithError("the window painted nothing");
                return;
            }
        }
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        run.SetIterationTime(seconds);
        firstOpens().emplace(name, seconds * 1000);

        QPointer<QWidget> window = watch.painted();
        window->close();
        QElapsedTimer gone;
        gone.start();
        while (window && gone.elapsed() < deadlineMs) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    }
    run.counters["first_ms"] = firstOpens()[name];
}

void BM_OpenPetalEditor(benchmark::State& run)
{
    openToFirstFrame(run, "petal-editor", [] { application().menuItem(QStringLiteral("Petal Editor"))->trigger(); });
}

void BM_OpenPetalGraphWindow(benchmark::State& run)
{
    const Uuid entry = application().entry;
    openToFirstFrame(run, "petal-graph", [entry] {
        // As the editor's "Open Petal Graph": the hand-over record, then the post.
        PetalGraphSession::pendingEntryID() = entry;
        PetalGraphSession::pendingEntryName() = "Entry";
        NotificationHub::shared().postOpenPetalGraph(PetalGraphOpenRequest::userInfo(entry, "Entry"));
    });
}

void BM_OpenSettingsSheet(benchmark::State& run)
{
    openToFirstFrame(run, "settings", [] { application().toolbarButton(QStringLiteral("Settings"))->click(); });
}

void BM_OpenPresetBrowser(benchmark::State& run)
{
    openToFirstFrame(run, "preset-browser",
                     [] { application().toolbarButton(QStringLiteral("Graph Presets"))->click(); });
}

BENCHMARK(BM_OpenPetalEditor)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPetalGraphWindow)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSettingsSheet)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPresetBrowser)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && std::strcmp(platform, "xcb") == 0) {
        const char* display = std::getenv("VANTREL_TEST_DISPLAY");
        if (!display || !*display) display = std::getenv("DISPLAY");
        if (!display || !*display) {
            std::fprintf(stderr, "no X display (VANTREL_TEST_DISPLAY or DISPLAY): nothing to measure on X11\n");
            return 0;
        }
        setenv("DISPLAY", display, 1);
    } else {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    // The user's folders of a temporary home: nothing touches the real ones.
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        setenv(name, (home.path() + QLatin1Char('/') + QString::fromLatin1(name)).toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    running().reset();
    return 0;
}
