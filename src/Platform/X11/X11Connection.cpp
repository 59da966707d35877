#include "Platform/X11/X11Connection.h"

#include <QSocketNotifier>

#include <X11/Xlib.h>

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

}  // namespace

std::unique_ptr<X11Connection> X11Connection::open(const QString& displayName)
{
    static const bool handlerInstalled = (XSetErrorHandler(&logXError), true);
    (void)handlerInstalled;
    const QByteArray name = displayName.toLocal8Bit();
    Display* display = XOpenDisplay(displayName.isEmpty() ? nullptr : name.constData());
    if (!display) return nullptr;
    return std::unique_ptr<X11Connection>(new X11Connection(display));
}

X11Connection::X11Connection(Display* display)
    : display_(display), notifier_(new QSocketNotifier(ConnectionNumber(display), QSocketNotifier::Read, this))
{
    connect(notifier_, &QSocketNotifier::activated, this, &X11Connection::drainEvents);
}

X11Connection::~X11Connection()
{
    notifier_->setEnabled(false);
    XCloseDisplay(display_);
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

}  // namespace vantrel
