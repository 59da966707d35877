#include "Platform/X11/X11Connection.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <X11/Xlib.h>

#include <atomic>
#include <mutex>
#include <unordered_set>

namespace vantrel {

namespace {

// Xlib's default handler ends the process on any protocol error; one failed
// request must not take the application down.
int logXError(Display* display, XErrorEvent* error)
{
    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    qWarning("X11 request %d.%d failed: %s", error->request_code, error->minor_code, text);
    return 0;
}

// The displays of our connections, open or being closed. Xlib's handler of
// broken connections is one for the whole process; it may run on any thread
// that uses a display (Qt's own connection included).
std::mutex displaysMutex;
std::unordered_set<Display*> ourDisplays;

bool isOurs(Display* display)
{
    const std::lock_guard lock(displaysMutex);
    return ourDisplays.count(display) != 0;
}

// The handler that was there before ours (Qt's for its own connection, else
// Xlib's default): a broken connection that is not ours is its business.
std::atomic<XIOErrorHandler> otherHandler{nullptr};

// Xlib runs this first when a connection breaks, then the connection's exit
// handler. For ours it stays quiet, and our exit handler returns.
int onBrokenConnection(Display* display)
{
    if (isOurs(display)) return 0;
    const XIOErrorHandler other = otherHandler.load();
    return other ? other(display) : 0;
}

void installBrokenConnectionHandler()
{
    // Installed at each open: a handler set after ours (Qt's, when its
    // connection opened later) is taken as the other one.
    const XIOErrorHandler previous = XSetIOErrorHandler(&onBrokenConnection);
    if (previous != &onBrokenConnection) otherHandler = previous;
}

// Who is told of the first loss; main thread only.
std::function<void()> lossHandler;
bool lossToldSinceSet = false;

}  // namespace

std::unique_ptr<X11Connection> X11Connection::open(const QString& displayName)
{
    static const bool handlerInstalled = (XSetErrorHandler(&logXError), true);
    (void)handlerInstalled;
    installBrokenConnectionHandler();
    const QByteArray name = displayName.toLocal8Bit();
    Display* display = XOpenDisplay(displayName.isEmpty() ? nullptr : name.constData());
    if (!display) return nullptr;
    {
        const std::lock_guard lock(displaysMutex);
        ourDisplays.insert(display);
    }
    std::unique_ptr<X11Connection> connection(new X11Connection(display));
    XSetIOErrorExitHandler(display, &X11Connection::connectionLost, connection.get());
    return connection;
}

void X11Connection::setLossHandler(std::function<void()> handler)
{
    lossHandler = std::move(handler);
    lossToldSinceSet = false;
}

X11Connection::X11Connection(Display* display)
    : display_(display), notifier_(new QSocketNotifier(ConnectionNumber(display), QSocketNotifier::Read, this))
{
    connect(notifier_, &QSocketNotifier::activated, this, &X11Connection::drainEvents);
}

X11Connection::~X11Connection()
{
    notifier_->setEnabled(false);
    // A server that went away meanwhile is found here at the latest; the
    // display stays ours until it is closed.
    XCloseDisplay(display_);
    const std::lock_guard lock(displaysMutex);
    ourDisplays.erase(display_);
}

void X11Connection::drainEvents()
{
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == MappingNotify) XRefreshKeyboardMapping(&event.xmapping);
        if (handler_) handler_(event);
    }
}

void X11Connection::connectionLost(Display*, void* connection)
{
    // Returning leaves the display marked broken: Xlib answers every later
    // request on it at once, without the server.
    static_cast<X11Connection*>(connection)->markLost();
}

void X11Connection::markLost()
{
    if (lost_) return;
    lost_ = true;
    // The closed socket would wake the notifier over and over.
    notifier_->setEnabled(false);
    if (lossToldSinceSet || !lossHandler) return;
    lossToldSinceSet = true;
    // Not from inside Xlib: the request that found the loss returns first.
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, [handler = lossHandler] { handler(); }, Qt::QueuedConnection);
}

}  // namespace vantrel
