#include "Platform/X11/XTestInputPoster.h"

#include "Core/ModifierFlags.h"
#include "Platform/KeyMap.h"
#include "Platform/X11/X11CharacterTyper.h"
#include "Platform/X11/X11Connection.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <array>
#include <cmath>
#include <utility>

namespace vantrel {

namespace {

// The keys a click's modifier flags hold, in the order they go down.
constexpr std::array<std::pair<std::uint64_t, std::uint16_t>, 4> clickModifiers{{
    {ModifierFlags::control, KeyMap::control},
    {ModifierFlags::option, KeyMap::option},
    {ModifierFlags::shift, KeyMap::shift},
    {ModifierFlags::command, KeyMap::command},
}};

unsigned xButton(int button)
{
    switch (button) {
    case MouseButtonNumber::right: return Button3;
    case MouseButtonNumber::center: return Button2;
    default: return Button1;
    }
}

int pixel(double coordinate)
{
    return static_cast<int>(std::lround(coordinate));
}

}  // namespace

XTestInputPoster::XTestInputPoster(const QString& displayName, Scheduler& scheduler)
    : connection_(X11Connection::open(displayName))
{
    if (!connection_) return;
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    trusted_ = XTestQueryExtension(connection_->display(), &eventBase, &errorBase, &major, &minor);
    typer_ = std::make_unique<X11CharacterTyper>(*connection_, scheduler);
}

XTestInputPoster::~XTestInputPoster()
{
    typer_.reset();  // gives the borrowed keycodes back while the connection is open
}

bool XTestInputPoster::postKey(const KeyEvent& event)
{
    if (!connection_) return false;
    const auto keycode = KeyMap::xKeycodeFromVirtual(event.keyCode);
    if (!keycode) return false;
    XTestFakeKeyEvent(connection_->display(), *keycode, event.down, CurrentTime);
    XFlush(connection_->display());
    return true;
}

bool XTestInputPoster::postCharacter(const QString& character)
{
    return typer_ && typer_->type(character);
}

bool XTestInputPoster::postModifierKeys(std::uint64_t flags, bool down)
{
    Display* display = connection_->display();
    const auto press = [&](std::uint16_t code) {
        if (const auto keycode = KeyMap::xKeycodeFromVirtual(code)) XTestFakeKeyEvent(display, *keycode, down, CurrentTime);
    };
    if (down) {
        for (const auto& [flag, code] : clickModifiers)
            if (flags & flag) press(code);
    } else {
        for (auto it = clickModifiers.rbegin(); it != clickModifiers.rend(); ++it)
            if (flags & it->first) press(it->second);
    }
    return true;
}

bool XTestInputPoster::postMouseButton(const MouseButtonEvent& event)
{
    if (!connection_) return false;
    Display* display = connection_->display();
    if (event.down) {
        postModifierKeys(event.flags, true);
        XTestFakeMotionEvent(display, -1, pixel(event.position.x), pixel(event.position.y), CurrentTime);
        XTestFakeButtonEvent(display, xButton(event.button), True, CurrentTime);
    } else {
        XTestFakeMotionEvent(display, -1, pixel(event.position.x), pixel(event.position.y), CurrentTime);
        XTestFakeButtonEvent(display, xButton(event.button), False, CurrentTime);
        postModifierKeys(event.flags, false);
    }
    XFlush(display);
    return true;
}

bool XTestInputPoster::postMouseMove(Point position)
{
    if (!connection_) return false;
    XTestFakeMotionEvent(connection_->display(), -1, pixel(position.x), pixel(position.y), CurrentTime);
    XFlush(connection_->display());
    return true;
}

Point XTestInputPoster::pointerLocation()
{
    if (!connection_) return {};
    Display* display = connection_->display();
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &windowX, &windowY, &mask);
    const double height = mainScreenHeight().value_or(0);
    return {static_cast<double>(rootX), height - rootY};
}

std::optional<double> XTestInputPoster::mainScreenHeight()
{
    if (!connection_) return std::nullopt;
    Display* display = connection_->display();
    return static_cast<double>(DisplayHeight(display, DefaultScreen(display)));
}

}  // namespace vantrel
