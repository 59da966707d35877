#include "Platform/X11/QtX11CatchUp.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>
#include <utility>

namespace vantrel {

namespace {

constexpr std::string_view markName = "_VANTREL_CAUGHT_UP";

}  // namespace

QtX11CatchUp::QtX11CatchUp(QObject* parent) : QObject(parent) {}

// The filter takes itself off the event dispatcher as it goes.
QtX11CatchUp::~QtX11CatchUp()
{
    if (!connection_) return;
    xcb_destroy_window(connection_, window_);
    xcb_flush(connection_);
}

void QtX11CatchUp::afterPendingEvents(std::function<void()> work)
{
    waiting_.push_back(std::move(work));
    if (!openMarker()) {
        QMetaObject::invokeMethod(this, &QtX11CatchUp::runNext, Qt::QueuedConnection);
        return;
    }
    // A change of no length: the property holds nothing, only its event counts.
    xcb_change_property(connection_, XCB_PROP_MODE_APPEND, window_, atom_, XCB_ATOM_INTEGER, 32, 0, nullptr);
    xcb_flush(connection_);
}

bool QtX11CatchUp::openMarker()
{
    if (connection_) return true;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || xcb_connection_has_error(connection)) return false;
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    if (!screens.rem) return false;
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(markName.size()), markName.data()),
        nullptr);
    if (!atom) return false;
    atom_ = atom->atom;
    std::free(atom);
    // Never mapped, it takes no input and draws nothing; it tells only us of
    // its property changes.
    window_ = xcb_generate_id(connection);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, 0, window_, screens.data->root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    connection_ = connection;
    QCoreApplication::instance()->installNativeEventFilter(this);
    return true;
}

bool QtX11CatchUp::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    if (change->window != window_ || change->atom != atom_) return false;
    // Queued: Qt passes on the window states of the events it handled with
    // this one before the event loop comes to the work.
    QMetaObject::invokeMethod(this, &QtX11CatchUp::runNext, Qt::QueuedConnection);
    return true;
}

void QtX11CatchUp::runNext()
{
    if (waiting_.empty()) return;
    const std::function<void()> work = std::move(waiting_.front());
    waiting_.pop_front();
    work();
}

}  // namespace vantrel
