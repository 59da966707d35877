// As a user would: Vantrel started again while it runs (a second click on
// its menu entry), started after it was killed, started for two data
// folders, and started several times at once, each the real program on the
// test display in a home of its own.
#include "Support/RunningVantrel.h"
#include "Support/WaitFor.h"
#include "Support/WindowProbe.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>

using namespace vantrel;

namespace {

using test::waitFor;
using test::WindowProbe;

// Where a top-level window is in the stacking order, 0 at the bottom; -1
// when it is not there.
int stackingPosition(Display* display, Window window)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XSync(display, False);
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return -1;
    int position = -1;
    for (unsigned i = 0; i < count; ++i)
        if (children[i] == window) position = static_cast<int>(i);
    if (children) XFree(children);
    return position;
}

bool isViewable(Display* display, Window window)
{
    XWindowAttributes attributes{};
    XSync(display, False);
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// What a window manager does when the user minimises a window: it unmaps
// the window and says so in its WM_STATE.
void minimise(Display* display, Window window)
{
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    const long state[2] = {IconicState, None};
    XChangeProperty(display, window, wmState, wmState, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(state), 2);
    XUnmapWindow(display, window);
    XSync(display, False);
}

// Another program's window over the whole screen, with the keyboard focus.
class OtherWindow {
public:
    explicit OtherWindow(Display* display) : display_(display)
    {
        id_ = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1920, 1080, 0, 0, 0);
        XMapRaised(display, id_);
        XSync(display, False);
        XSetInputFocus(display, id_, RevertToPointerRoot, CurrentTime);
        XSync(display, False);
    }
    ~OtherWindow()
    {
        XDestroyWindow(display_, id_);
        XSync(display_, False);
    }
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;
    Window id() const { return id_; }

private:
    Display* display_;
    Window id_ = 0;
};

// Every file below a folder with its size and last change.
QMap<QString, QString> filesBelow(const QString& folder)
{
    QMap<QString, QString> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        files.insert(file.filePath(), QStringLiteral("%1 bytes, changed %2")
                                          .arg(file.size())
                                          .arg(file.lastModified().toString(Qt::ISODateWithMs)));
    }
    return files;
}

QByteArray lockFileOf(const QTemporaryDir& home)
{
    QFile lock(QDir(test::dataFolderOf(home)).filePath(QStringLiteral(".instance.lock")));
    return lock.open(QIODevice::ReadOnly) ? lock.readAll() : QByteArray();
}

// One run of the program, its output gathered as it comes.
class Start {
public:
    // With the session's runtime folder in `home` (test::applicationEnvironment)
    // or, with `withoutRuntimeFolder`, none.
    Start(const QString& display, const QTemporaryDir& home, bool withoutRuntimeFolder = false)
    {
        QObject::connect(&process_, &QProcess::readyRead, &owner_, [this] { output_ += process_.readAll(); });
        // No MIDI: a killed run leaves no client behind in the test's MIDI server.
        QList<QPair<QString, QString>> environment{{"JACK_DEFAULT_SERVER", "vantrel-no-such-server"}};
        if (withoutRuntimeFolder) environment.append({"XDG_RUNTIME_DIR", QString()});
        started_ = test::startVantrel(process_, QStringLiteral(VANTREL_APP_BINARY), display, home, environment);
    }
    ~Start()
    {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished();
    }
    Start(const Start&) = delete;
    Start& operator=(const Start&) = delete;

    bool started() const { return started_; }
    bool running() const { return process_.state() == QProcess::Running; }
    qint64 pid() const { return process_.processId(); }
    bool said(const QByteArray& text) { return waitFor([&] { return output_.contains(text); }); }
    // Waits until it has ended by itself.
    bool ends() { return waitFor([&] { return process_.state() == QProcess::NotRunning; }); }
    // Ends it as a session does (SIGTERM); true when it ended with status 0.
    bool quit()
    {
        process_.terminate();
        return ends() && endedWell();
    }
    void kill()
    {
        process_.kill();
        process_.waitForFinished();
    }
    bool endedWell() const { return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0; }
    std::string output()
    {
        output_ += process_.readAll();
        return output_.toStdString();
    }
    QByteArray lines()
    {
        output();
        return output_;
    }

private:
    QProcess process_;
    QObject owner_;
    QByteArray output_;
    bool started_ = false;
};

// What a later start says, and all it says, when it hands over.
QByteArray handOverLine(const QTemporaryDir& home)
{
    return "ℹ️ Vantrel already runs for " + QFile::encodeName(test::dataFolderOf(home))
           + ": its window was brought to the front, and this start ends\n";
}

const QByteArray startedAgainLine = "ℹ️ Vantrel was started again: bringing its window to the front";

class SecondStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* name = std::getenv("VANTREL_TEST_DISPLAY");
        if (!name) GTEST_SKIP() << "VANTREL_TEST_DISPLAY is not set";
        display = QString::fromLocal8Bit(name);
        windows = std::make_unique<WindowProbe>(display);
        ASSERT_TRUE(windows->display());
    }

    std::optional<WindowProbe::TopLevel> mainWindowOf(const Start& start)
    {
        std::optional<WindowProbe::TopLevel> main;
        waitFor([&] { return (main = windows->mainWindowOf(start.pid())).has_value(); });
        return main;
    }
    // A later start in `home` that hands over: it ends by itself with status
    // 0, having said that and nothing else.
    void expectHandsOver(const QTemporaryDir& home, bool withoutRuntimeFolder = false)
    {
        Start later(display, home, withoutRuntimeFolder);
        ASSERT_TRUE(later.started());
        ASSERT_TRUE(later.ends()) << "the later start still runs:\n" << later.output();
        EXPECT_TRUE(later.endedWell()) << later.output();
        EXPECT_EQ(later.lines(), handOverLine(home));
    }

    QString display;
    std::unique_ptr<WindowProbe> windows;
};

}  // namespace

TEST_F(SecondStart, BringsTheRunningWindowBackToTheFrontAndEndsLeavingItsWorkAlone)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    Start first(display, home);
    ASSERT_TRUE(first.started());
    const auto main = mainWindowOf(first);
    ASSERT_TRUE(main) << first.output();

    // A node drawn on the canvas and kept.
    windows->moveTo(main->frame.center());
    windows->click();
    ASSERT_TRUE(waitFor([&] { return windows->focus() == main->id; })) << "the window never took the keyboard";
    windows->typeKey(XK_t);
    ASSERT_TRUE(waitFor([&] { return test::nodesKeptIn(home) == 1u; })) << first.output();
    // Once it answers later starts: its lock file says where.
    ASSERT_TRUE(waitFor([&] { return lockFileOf(home).endsWith('\n'); })) << first.output();
    const QMap<QString, QString> filesBefore = filesBelow(home.path());

    // The user went on in another program and minimised Vantrel.
    OtherWindow other(windows->display());
    minimise(windows->display(), main->id);
    ASSERT_TRUE(waitFor([&] { return !isViewable(windows->display(), main->id); }));
    ASSERT_EQ(windows->focus(), other.id());

    expectHandsOver(home);
    ASSERT_TRUE(first.said(startedAgainLine)) << first.output();
    EXPECT_TRUE(waitFor([&] { return isViewable(windows->display(), main->id); })) << "the window stayed minimised";
    EXPECT_TRUE(waitFor([&] {
        return stackingPosition(windows->display(), main->id) > stackingPosition(windows->display(), other.id());
    })) << "the window stayed behind the other program's";
    EXPECT_TRUE(waitFor([&] { return windows->focus() == main->id; })) << "the window did not take the keyboard";
    EXPECT_TRUE(first.running());
    EXPECT_EQ(filesBelow(home.path()), filesBefore) << "a file of the user's was written";

    ASSERT_TRUE(first.quit()) << first.output();
    EXPECT_EQ(test::nodesKeptIn(home), 1u);
}

// Its socket is in the session's runtime folder, or in the data folder
// where the session has none.
TEST_F(SecondStart, AfterTheRunningOneWasKilledTheNextStartRuns)
{
    for (const bool withoutRuntimeFolder : {false, true}) {
        SCOPED_TRACE(withoutRuntimeFolder ? "without a runtime folder" : "with a runtime folder");
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        {
            Start killed(display, home, withoutRuntimeFolder);
            ASSERT_TRUE(killed.started());
            ASSERT_TRUE(mainWindowOf(killed)) << killed.output();
            // It answers later starts: then it is killed where it stands.
            expectHandsOver(home, withoutRuntimeFolder);
            const QString socket = QFile::decodeName(lockFileOf(home).trimmed());
            EXPECT_EQ(QFileInfo(socket).absolutePath(),
                      withoutRuntimeFolder ? test::dataFolderOf(home) : home.path());
            killed.kill();
        }

        Start next(display, home, withoutRuntimeFolder);
        ASSERT_TRUE(next.started());
        ASSERT_TRUE(mainWindowOf(next)) << next.output();
        EXPECT_FALSE(next.lines().contains("already runs")) << next.output();
        // It answers in its turn.
        expectHandsOver(home, withoutRuntimeFolder);
        EXPECT_TRUE(next.said(startedAgainLine)) << next.output();
        EXPECT_TRUE(next.quit()) << next.output();
    }
}

TEST_F(SecondStart, TwoDataFoldersEachRunTheirOwn)
{
    QTemporaryDir one;
    QTemporaryDir two;
    ASSERT_TRUE(one.isValid() && two.isValid());
    Start first(display, one);
    Start second(display, two);
    ASSERT_TRUE(first.started() && second.started());
    EXPECT_TRUE(mainWindowOf(first)) << first.output();
    EXPECT_TRUE(mainWindowOf(second)) << second.output();
    EXPECT_TRUE(first.running() && second.running());
    EXPECT_TRUE(first.quit()) << first.output();
    EXPECT_TRUE(second.quit()) << second.output();
}

TEST_F(SecondStart, StartedSeveralTimesAtOnceExactlyOneRuns)
{
    // A new user: not even the data folder is there yet.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    std::array<std::unique_ptr<Start>, 3> starts;
    for (auto& start : starts) start = std::make_unique<Start>(display, home);
    for (auto& start : starts) ASSERT_TRUE(start->started());

    const auto stillRunning = [&] {
        return std::count_if(starts.begin(), starts.end(), [](const auto& start) { return start->running(); });
    };
    ASSERT_TRUE(waitFor([&] { return stillRunning() <= 1; }));
    ASSERT_EQ(stillRunning(), 1);
    for (auto& start : starts) {
        if (start->running()) {
            EXPECT_TRUE(mainWindowOf(*start)) << start->output();
            EXPECT_TRUE(start->quit()) << start->output();
        } else {
            EXPECT_TRUE(start->endedWell()) << start->output();
            EXPECT_EQ(start->lines(), handOverLine(home));
        }
    }
}
