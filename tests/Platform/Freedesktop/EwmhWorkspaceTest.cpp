#include "Platform/Freedesktop/FreedesktopWorkspace.h"
#include "Support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace vantrel;

namespace {

// Plays the window manager on the test display: owns two client windows and
// publishes them in _NET_CLIENT_LIST and _NET_ACTIVE_WINDOW on the root.
class FakeWindowManager {
public:
    explicit FakeWindowManager(const char* name)
    {
        display_ = XOpenDisplay(name);
        if (!display_) return;
        root_ = DefaultRootWindow(display_);
        XSelectInput(display_, root_, SubstructureRedirectMask | SubstructureNotifyMask);
    }
    ~FakeWindowManager()
    {
        if (!display_) return;
        XDeleteProperty(display_, root_, atom("_NET_CLIENT_LIST"));
        XDeleteProperty(display_, root_, atom("_NET_ACTIVE_WINDOW"));
        XCloseDisplay(display_);
    }
    bool isOpen() const { return display_ != nullptr; }

    Window addClient(const char* instance, const char* className, long pid)
    {
        const Window window = XCreateSimpleWindow(display_, root_, 0, 0, 10, 10, 0, 0, 0);
        XClassHint hint{const_cast<char*>(instance), const_cast<char*>(className)};
        XSetClassHint(display_, window, &hint);
        XChangeProperty(display_, window, atom("_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&pid), 1);
        clients_.push_back(static_cast<long>(window));
        XChangeProperty(display_, root_, atom("_NET_CLIENT_LIST"), XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(clients_.data()), static_cast<int>(clients_.size()));
        XSync(display_, False);
        return window;
    }
    void setActive(Window window)
    {
        long id = static_cast<long>(window);
        XChangeProperty(display_, root_, atom("_NET_ACTIVE_WINDOW"), XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&id), 1);
        XSync(display_, False);
    }
    // The window a _NET_ACTIVE_WINDOW request asked for; 0 when none came.
    Window activationRequest()
    {
        const auto deadline = std::chrono::steady_clock::now() + test::eventDeadline;
        while (std::chrono::steady_clock::now() < deadline) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == ClientMessage && event.xclient.message_type == atom("_NET_ACTIVE_WINDOW"))
                    return event.xclient.window;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return 0;
    }

private:
    Atom atom(const char* name) { return XInternAtom(display_, name, False); }

    Display* display_ = nullptr;
    Window root_ = 0;
    std::vector<long> clients_;
};

TEST(EwmhWorkspace, RunningAndFrontmostApplicationsAndActivation)
{
    const char* display = std::getenv("VANTREL_TEST_DISPLAY");
    if (!display) GTEST_SKIP() << "VANTREL_TEST_DISPLAY is not set (scripts/test sets it)";

    // Only the entry below is installed, whatever the machine has.
    QTemporaryDir noSystemEntries;
    const QByteArray savedDataDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", noSystemEntries.path().toLocal8Bit());
    const QString applications = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    QDir().mkpath(applications);
    QFile entry(applications + "/org.example.Player.desktop");
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Player\nExec=true\nStartupWMClass=ExamplePlayer\n");
    entry.close();

    FakeWindowManager manager(display);
    ASSERT_TRUE(manager.isOpen());
    const Window player = manager.addClient("player", "ExamplePlayer", 4001);
    manager.addClient("player", "ExamplePlayer", 4001);  // a second window of the same process
    const Window terminal = manager.addClient("xterm", "XTerm", 4002);
    manager.setActive(terminal);

    FreedesktopWorkspace workspace(std::make_unique<EwmhWindowList>(QString::fromLocal8Bit(display)));
    const auto running = workspace.runningApplications();
    ASSERT_EQ(running.size(), 2u);
    EXPECT_EQ(running[0], (RunningApplication{"org.example.Player", "Player", 4001, player}));
    EXPECT_EQ(running[1].applicationId, "XTerm");
    EXPECT_EQ(running[1].processId, 4002);

    const auto frontmost = workspace.frontmostApplication();
    ASSERT_TRUE(frontmost);
    EXPECT_EQ(frontmost->applicationId, "XTerm");

    EXPECT_TRUE(workspace.activate(running[0]));
    EXPECT_EQ(manager.activationRequest(), player);
    qputenv("XDG_DATA_DIRS", savedDataDirs);
}

}  // namespace
