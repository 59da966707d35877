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
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <X11/keysym.h>

// Xlib's macros after Qt's headers.
#include "Support/WindowManagerActs.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace vantrel;

namespace {

using test::minimise;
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
    void interrupt() { ::kill(static_cast<pid_t>(process_.processId()), SIGINT); }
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

std::filesystem::path processFolder(qint64 pid) { return "/proc/" + std::to_string(pid); }

// A process held still (SIGSTOP), as the scheduler of a busy machine may
// hold it: it reads nothing that comes for it until it goes on.
class HeldStill {
public:
    explicit HeldStill(qint64 pid) : pid_(static_cast<pid_t>(pid))
    {
        held_ = ::kill(pid_, SIGSTOP) == 0 && waitFor([&] { return everyThreadStopped(); });
    }
    ~HeldStill() { goOn(); }
    HeldStill(const HeldStill&) = delete;
    HeldStill& operator=(const HeldStill&) = delete;

    bool held() const { return held_; }
    void goOn()
    {
        if (held_) ::kill(pid_, SIGCONT);
        held_ = false;
    }

private:
    bool everyThreadStopped() const
    {
        std::error_code error;
        int threads = 0;
        for (const auto& thread : std::filesystem::directory_iterator(processFolder(pid_) / "task", error)) {
            QFile stat(QString::fromStdString((thread.path() / "stat").string()));
            if (!stat.open(QIODevice::ReadOnly)) return false;
            // "pid (name) state ...": the name may hold spaces and parentheses.
            const QByteArray line = stat.readAll();
            if (line.mid(line.lastIndexOf(')') + 2, 1) != "T") return false;
            ++threads;
        }
        return threads > 0;
    }

    pid_t pid_;
    bool held_ = false;
};

// The inodes of the sockets a process has open.
QSet<QByteArray> socketsOf(qint64 pid)
{
    QSet<QByteArray> inodes;
    std::error_code error;
    for (const auto& descriptor : std::filesystem::directory_iterator(processFolder(pid) / "fd", error)) {
        const std::string target = std::filesystem::read_symlink(descriptor.path(), error).string();
        if (target.starts_with("socket:[") && target.ends_with(']'))
            inodes.insert(QByteArray::fromStdString(target.substr(8, target.size() - 9)));
    }
    return inodes;
}

// Whether a connection to a local socket that `pid` listens on waits for it
// to take it: in /proc/net/unix such a connection has the listener's path
// and belongs to no process yet.
bool aConnectionWaitsFor(qint64 pid)
{
    struct LocalSocket {
        bool listens = false;
        QByteArray inode;
        QByteArray path;
    };
    QFile table(QStringLiteral("/proc/net/unix"));
    if (!table.open(QIODevice::ReadOnly)) return false;
    // Num RefCount Protocol Flags Type St Inode Path; a listener's flags are 00010000.
    std::vector<LocalSocket> sockets;
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 8) sockets.push_back({fields[3] == "00010000", fields[6], fields.mid(7).join(' ')});
    }
    const QSet<QByteArray> own = socketsOf(pid);
    QSet<QByteArray> listening;
    for (const LocalSocket& socket : sockets)
        if (socket.listens && own.contains(socket.inode)) listening.insert(socket.path);
    return std::any_of(sockets.begin(), sockets.end(), [&](const LocalSocket& socket) {
        return !own.contains(socket.inode) && listening.contains(socket.path);
    });
}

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
    // The main window of a start in `home` once it answers later starts
    // (its lock file says where); none, with the reason added to the test's
    // failures, when it never got there.
    std::optional<WindowProbe::TopLevel> answering(Start& start, const QTemporaryDir& home)
    {
        std::optional<WindowProbe::TopLevel> main;
        if (start.started()) main = mainWindowOf(start);
        if (!main || !waitFor([&] { return lockFileOf(home).endsWith('\n'); })) {
            ADD_FAILURE() << "it never answered later starts:\n" << start.output();
            return std::nullopt;
        }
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

    // The window is on screen again, above the other program's window, and
    // has the keyboard.
    void expectBroughtBack(Window main, const OtherWindow& other)
    {
        Display* x = windows->display();
        EXPECT_TRUE(waitFor([&] { return isViewable(x, main); })) << "the window stayed minimised";
        EXPECT_TRUE(waitFor([&] { return stackingPosition(x, main) > stackingPosition(x, other.id()); }))
            << "the window stayed behind the other program's";
        EXPECT_TRUE(waitFor([&] { return windows->focus() == main; })) << "the window did not take the keyboard";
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
    const auto main = answering(first, home);
    ASSERT_TRUE(main);

    // A node drawn on the canvas and kept.
    windows->moveTo(main->frame.center());
    windows->click();
    ASSERT_TRUE(waitFor([&] { return windows->focus() == main->id; })) << "the window never took the keyboard";
    windows->typeKey(XK_t);
    ASSERT_TRUE(waitFor([&] { return test::nodesKeptIn(home) == 1u; })) << first.output();
    const QMap<QString, QString> filesBefore = filesBelow(home.path());

    // The user went on in another program and minimised Vantrel.
    OtherWindow other(windows->display());
    minimise(windows->display(), main->id);
    ASSERT_TRUE(waitFor([&] { return !isViewable(windows->display(), main->id); }));
    ASSERT_EQ(windows->focus(), other.id());

    expectHandsOver(home);
    ASSERT_TRUE(first.said(startedAgainLine)) << first.output();
    expectBroughtBack(main->id, other);
    EXPECT_TRUE(first.running());
    EXPECT_EQ(filesBelow(home.path()), filesBefore) << "a file of the user's was written";

    ASSERT_TRUE(first.quit()) << first.output();
    EXPECT_EQ(test::nodesKeptIn(home), 1u);
}

// On a busy machine Vantrel may get no time between the user minimising it
// and starting it again: it then hears of both at once, and may read the
// later start's request before the X events of the minimising.
TEST_F(SecondStart, BringsTheWindowBackAlsoWhenItHearsOfTheMinimisingOnlyWithTheLaterStart)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    Start first(display, home);
    const auto main = answering(first, home);
    ASSERT_TRUE(main);

    OtherWindow other(windows->display());
    HeldStill starved(first.pid());
    ASSERT_TRUE(starved.held());
    minimise(windows->display(), main->id);
    Start later(display, home);
    ASSERT_TRUE(later.started());
    ASSERT_TRUE(waitFor([&] { return aConnectionWaitsFor(first.pid()); })) << "the later start never asked";
    starved.goOn();

    ASSERT_TRUE(later.ends()) << "the later start still runs:\n" << later.output();
    EXPECT_EQ(later.lines(), handOverLine(home));
    expectBroughtBack(main->id, other);
    EXPECT_TRUE(first.quit()) << first.output();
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

// A later start waits up to a minute for a running Vantrel that does not
// answer yet (busy, or held still here). Ctrl+C in its terminal ends it at
// once: it has nothing of its own to keep. The running one is left alone.
TEST_F(SecondStart, CtrlCEndsALaterStartWhileItWaitsForTheRunningOne)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    Start first(display, home);
    ASSERT_TRUE(answering(first, home));

    HeldStill starved(first.pid());
    ASSERT_TRUE(starved.held());
    Start later(display, home);
    ASSERT_TRUE(later.started());
    ASSERT_TRUE(waitFor([&] { return aConnectionWaitsFor(first.pid()); })) << "the later start never asked";
    later.interrupt();
    // Well within the minute it would otherwise wait.
    ASSERT_TRUE(later.ends()) << "Ctrl+C left the later start waiting:\n" << later.output();
    EXPECT_TRUE(later.endedWell()) << later.output();
    starved.goOn();
    EXPECT_TRUE(first.running());
    EXPECT_TRUE(first.quit()) << first.output();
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
