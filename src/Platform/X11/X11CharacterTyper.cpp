#include "Platform/X11/X11CharacterTyper.h"

#include "Platform/X11/X11Connection.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <limits>

namespace vantrel {

X11CharacterTyper::X11CharacterTyper(X11Connection& connection, Scheduler& scheduler, QObject* parent)
    : QObject(parent), connection_(connection), scheduler_(scheduler)
{
}

X11CharacterTyper::~X11CharacterTyper()
{
    restore();
}

unsigned long X11CharacterTyper::keysymFor(char32_t codePoint)
{
    if (codePoint == U'\n' || codePoint == U'\r') return XK_Return;
    if (codePoint == U'\t') return XK_Tab;
    if ((codePoint >= 0x20 && codePoint <= 0x7E) || (codePoint >= 0xA0 && codePoint <= 0xFF)) return codePoint;
    return 0x01000000UL + codePoint;
}

bool X11CharacterTyper::findSpareKeycodes()
{
    Display* display = connection_.display();
    searched_ = true;
    int minimum = 0;
    int maximum = 0;
    XDisplayKeycodes(display, &minimum, &maximum);
    int perKeycode = 0;
    KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(minimum), maximum - minimum + 1, &perKeycode);
    if (!map) return false;
    // From the top: the keycodes of real keys sit low.
    for (int keycode = maximum; keycode >= minimum; --keycode) {
        const KeySym* syms = map + (keycode - minimum) * perKeycode;
        if (std::all_of(syms, syms + perKeycode, [](KeySym sym) { return sym == NoSymbol; }))
            slots_.push_back({static_cast<std::uint8_t>(keycode), NoSymbol, 0, 0});
    }
    XFree(map);
    return !slots_.empty();
}

X11CharacterTyper::Slot* X11CharacterTyper::slotFor(unsigned long keysym)
{
    Display* display = connection_.display();
    if (!searched_) findSpareKeycodes();
    if (slots_.empty()) return nullptr;
    for (Slot& slot : slots_)
        if (slot.keysym == keysym) return &slot;
    // An empty keycode, else the one pressed longest ago; among empty ones
    // the one emptied longest ago.
    Slot* chosen = &*std::min_element(slots_.begin(), slots_.end(), [](const Slot& a, const Slot& b) {
        const bool aEmpty = a.keysym == NoSymbol;
        const bool bEmpty = b.keysym == NoSymbol;
        if (aEmpty != bEmpty) return aEmpty;
        return a.order < b.order;
    });
    // The same symbol with and without Shift. Requests on one connection
    // are handled in order, so the key events after this see the new symbol.
    KeySym syms[2] = {keysym, keysym};
    XChangeKeyboardMapping(display, chosen->keycode, 2, syms, 1);
    chosen->keysym = keysym;
    return chosen;
}

bool X11CharacterTyper::type(const QString& character)
{
    Display* display = connection_.display();
    // A locked Caps Lock would turn the letters typed into capitals: it is
    // lifted for the character and locked again after it.
    XkbStateRec state{};
    const bool capsLocked = XkbGetState(display, XkbUseCoreKbd, &state) == Success && (state.locked_mods & LockMask);
    if (capsLocked) XkbLockModifiers(display, XkbUseCoreKbd, LockMask, 0);

    bool typed = true;
    for (const char32_t codePoint : character.toUcs4()) {
        Slot* slot = slotFor(keysymFor(codePoint));
        if (!slot) {
            typed = false;
            break;
        }
        slot->order = ++uses_;
        slot->lastPress = scheduler_.now();
        XTestFakeKeyEvent(display, slot->keycode, True, CurrentTime);
        XTestFakeKeyEvent(display, slot->keycode, False, CurrentTime);
    }
    if (capsLocked) XkbLockModifiers(display, XkbUseCoreKbd, LockMask, LockMask);
    XFlush(display);
    // Round trips above may have read events off the socket into Xlib's
    // queue, where the socket notifier never sees them.
    connection_.drainEvents();
    scheduleRestore();
    return typed;
}

void X11CharacterTyper::empty(Slot& slot)
{
    KeySym none[2] = {NoSymbol, NoSymbol};
    XChangeKeyboardMapping(connection_.display(), slot.keycode, 2, none, 1);
    slot.keysym = NoSymbol;
    slot.order = ++uses_;
}

void X11CharacterTyper::scheduleRestore()
{
    restoreTask_.cancel();
    double oldest = std::numeric_limits<double>::infinity();
    for (const Slot& slot : slots_)
        if (slot.keysym != NoSymbol) oldest = std::min(oldest, slot.lastPress);
    if (oldest == std::numeric_limits<double>::infinity()) return;
    restoreTask_ = scheduler_.schedule(oldest + holdSeconds - scheduler_.now(), this, [this] { restoreExpired(); });
}

void X11CharacterTyper::restoreExpired()
{
    const double now = scheduler_.now();
    bool changed = false;
    for (Slot& slot : slots_) {
        if (slot.keysym == NoSymbol || now - slot.lastPress < holdSeconds) continue;
        empty(slot);
        changed = true;
    }
    if (changed) {
        XSync(connection_.display(), False);
        connection_.drainEvents();
    }
    scheduleRestore();
}

void X11CharacterTyper::restore()
{
    restoreTask_.cancel();
    bool changed = false;
    for (Slot& slot : slots_) {
        if (slot.keysym == NoSymbol) continue;
        empty(slot);
        changed = true;
    }
    if (!changed) return;
    XSync(connection_.display(), False);
    connection_.drainEvents();
}

}  // namespace vantrel
