#pragma once

#include "Support/TestDisplay.h"
#include "Support/WaitFor.h"

#include <QString>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace vantrel::test {

// A second X client: a focused window that records what reaches it.
class ProbeWindow {
public:
    struct Key {
        bool press = false;
        unsigned keycode = 0;
        unsigned state = 0;
        KeySym keysym = NoSymbol;
        QString text;  // what a client reading the event with its state gets
    };
    struct Button {
        bool press = false;
        unsigned button = 0;
        int x = 0;
        int y = 0;
        unsigned state = 0;
    };

    explicit ProbeWindow(const QString& name)
    {
        display_ = XOpenDisplay(name.toLocal8Bit().constData());
        if (!display_) return;
        window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 400, 300, 0, 0, 0);
        XSelectInput(display_, window_,
                     KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask | StructureNotifyMask);
        XMapRaised(display_, window_);
        XEvent event;
        do XNextEvent(display_, &event);
        while (event.type != MapNotify);
        XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
        // Xlib loads its keyboard description on the first lookup and only
        // then asks to hear of changes: loaded while keys are being remapped
        // (typing has begun by the time the probe reads), a change falling
        // between the two read as nothing. A loaded machine made that likely.
        XKeysymToKeycode(display_, XK_space);
        XSync(display_, False);
    }
    ~ProbeWindow()
    {
        if (display_) XCloseDisplay(display_);
    }
    bool isOpen() const { return display_ != nullptr; }

    // Reads events until `enough` holds. The deadline only ends a wait for
    // events that never come: a loaded machine may take seconds.
    void readUntil(const std::function<bool()>& enough)
    {
        const auto deadline = std::chrono::steady_clock::now() + eventDeadline;
        while (!enough() && std::chrono::steady_clock::now() < deadline) {
            if (XPending(display_) == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                continue;
            }
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == MappingNotify) XRefreshKeyboardMapping(&event.xmapping);
            if (event.type == KeyPress || event.type == KeyRelease) {
                char buffer[16] = {};
                KeySym translated = NoSymbol;
                const int length = XLookupString(&event.xkey, buffer, sizeof buffer, &translated, nullptr);
                keys.push_back({event.type == KeyPress, event.xkey.keycode, event.xkey.state,
                                XLookupKeysym(&event.xkey, 0), QString::fromLatin1(buffer, length)});
            }
            if (event.type == ButtonPress || event.type == ButtonRelease)
                buttons.push_back({event.type == ButtonPress, event.xbutton.button, event.xbutton.x, event.xbutton.y,
                                   event.xbutton.state});
        }
    }

    // The characters typed, from the keysyms of the presses.
    QString typedText() const
    {
        QString text;
        for (const Key& key : keys) {
            if (!key.press) continue;
            if (key.keysym >= 0x01000000) {
                const char32_t codePoint = static_cast<char32_t>(key.keysym - 0x01000000);
                text += QString::fromUcs4(&codePoint, 1);
            } else if (key.keysym <= 0xFF) {
                text += QChar(static_cast<char16_t>(key.keysym));
            }
        }
        return text;
    }

    std::vector<Key> keys;
    std::vector<Button> buttons;

private:
    Display* display_ = nullptr;
    Window window_ = 0;
};

}  // namespace vantrel::test
