#include "Platform/X11/X11KeyboardLayout.h"

#include "Platform/KeyMap.h"
#include "Platform/X11/X11Connection.h"
#include "Platform/X11/X11KeysymName.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <cstdint>
#include <limits>

namespace vantrel {

X11KeyboardLayout::X11KeyboardLayout(const QString& displayName, QObject* parent)
    : QObject(parent), connection_(X11Connection::open(displayName))
{
    if (!connection_) return;
    Display* display = connection_->display();
    int opcode = 0;
    int error = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &xkbEventBase_, &error, &major, &minor)) {
        connection_.reset();
        return;
    }
    constexpr unsigned long keyboardChanges = XkbNewKeyboardNotifyMask | XkbMapNotifyMask;
    XkbSelectEvents(display, XkbUseCoreKbd, keyboardChanges, keyboardChanges);
    XkbSelectEventDetails(display, XkbUseCoreKbd, XkbStateNotify, XkbGroupStateMask, XkbGroupStateMask);
    connection_->setEventHandler([this](const XEvent& event) {
        if (event.type == MappingNotify || event.type == xkbEventBase_) publish();
    });
    publish();
}

X11KeyboardLayout::~X11KeyboardLayout()
{
    if (connection_) KeyNames::shared().setLayoutNames({});
}

KeyNames::Table X11KeyboardLayout::read() const
{
    KeyNames::Table names;
    if (!connection_) return names;
    Display* display = connection_->display();
    XkbStateRec state{};
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) return names;
    XkbDescPtr keyboard = XkbGetMap(display, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
    if (!keyboard) return names;
    for (std::uint32_t code = 0; code <= std::numeric_limits<std::uint8_t>::max(); ++code) {
        const auto keyCode = static_cast<std::uint16_t>(code);
        const auto xKeycode = KeyMap::xKeycodeFromVirtual(keyCode);
        if (!xKeycode || *xKeycode < keyboard->min_key_code || *xKeycode > keyboard->max_key_code) continue;
        const int groups = XkbKeyNumGroups(keyboard, *xKeycode);
        if (groups <= 0) continue;
        // A group beyond the key's own wraps round, as the server does it.
        const int group = state.group % groups;
        if (XkbKeyGroupWidth(keyboard, *xKeycode, group) < 1) continue;
        const KeySym keysym = XkbKeySymEntry(keyboard, *xKeycode, 0, group);
        if (auto name = X11KeysymName::of(keysym)) names.emplace(keyCode, std::move(*name));
    }
    XkbFreeKeyboard(keyboard, 0, True);
    return names;
}

void X11KeyboardLayout::publish() { KeyNames::shared().setLayoutNames(read()); }

}  // namespace vantrel
