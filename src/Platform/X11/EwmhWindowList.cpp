#include "Platform/X11/EwmhWindowList.h"

#include "Platform/X11/X11Connection.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace vantrel {

namespace {

// Reads a window property; empty when it is missing or of another type.
std::vector<unsigned char> property(Display* display, Window window, const char* name, Atom type, int& format,
                                    unsigned long& count)
{
    Atom actualType = None;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    count = 0;
    format = 0;
    const Atom atom = XInternAtom(display, name, False);
    if (XGetWindowProperty(display, window, atom, 0, 1L << 20, False, type, &actualType, &format, &count, &remaining,
                           &data) != Success ||
        !data) {
        count = 0;
        return {};
    }
    const std::size_t unit = format == 32 ? sizeof(long) : static_cast<std::size_t>(format / 8);
    std::vector<unsigned char> bytes(data, data + count * unit);
    XFree(data);
    if (actualType != type) count = 0;
    return actualType == type ? bytes : std::vector<unsigned char>{};
}

std::vector<unsigned long> windowList(Display* display, const char* name)
{
    int format = 0;
    unsigned long count = 0;
    const auto bytes = property(display, DefaultRootWindow(display), name, XA_WINDOW, format, count);
    std::vector<unsigned long> windows;
    if (format != 32) return windows;
    const auto* ids = reinterpret_cast<const long*>(bytes.data());
    for (unsigned long i = 0; i < count; ++i) windows.push_back(static_cast<unsigned long>(ids[i]));
    return windows;
}

QString utf8Property(Display* display, Window window, const char* name)
{
    int format = 0;
    unsigned long count = 0;
    const auto bytes = property(display, window, name, XInternAtom(display, "UTF8_STRING", False), format, count);
    if (format != 8) return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

EwmhWindowList::EwmhWindowList(const QString& displayName) : connection_(X11Connection::open(displayName)) {}

EwmhWindowList::~EwmhWindowList() = default;

X11ClientWindow EwmhWindowList::describe(unsigned long window)
{
    Display* display = connection_->display();
    X11ClientWindow client;
    client.window = window;

    int format = 0;
    unsigned long count = 0;
    const auto pid = property(display, window, "_NET_WM_PID", XA_CARDINAL, format, count);
    if (format == 32 && count == 1) client.processId = *reinterpret_cast<const long*>(pid.data());

    XClassHint hint{};
    if (XGetClassHint(display, window, &hint)) {
        client.instanceName = QString::fromLocal8Bit(hint.res_name);
        client.className = QString::fromLocal8Bit(hint.res_class);
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    client.gtkApplicationId = utf8Property(display, window, "_GTK_APPLICATION_ID");
    client.title = utf8Property(display, window, "_NET_WM_NAME");
    return client;
}

std::vector<X11ClientWindow> EwmhWindowList::clientWindows()
{
    std::vector<X11ClientWindow> clients;
    if (!connection_) return clients;
    for (const unsigned long window : windowList(connection_->display(), "_NET_CLIENT_LIST"))
        clients.push_back(describe(window));
    connection_->drainEvents();
    return clients;
}

std::optional<X11ClientWindow> EwmhWindowList::activeWindow()
{
    if (!connection_) return std::nullopt;
    const auto active = windowList(connection_->display(), "_NET_ACTIVE_WINDOW");
    connection_->drainEvents();
    if (active.empty() || active.front() == None) return std::nullopt;
    return describe(active.front());
}

bool EwmhWindowList::activate(std::uint64_t window)
{
    if (!connection_) return false;
    Display* display = connection_->display();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(window);
    event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // from a pager-like tool: the window manager should comply
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, DefaultRootWindow(display), False,
                                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
    return sent != 0;
}

}  // namespace vantrel
