#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <vector>

namespace vantrel {

class X11Connection;

// Types any character on any keyboard layout: each code point's keysym is put
// on a keycode the keyboard leaves empty, pressed and released through XTest.
// Code points keep their keycode while typing goes on, so a client still
// reading earlier presses never sees a mapping change underneath them; the
// keycodes are emptied again once typing has paused.
class X11CharacterTyper : public QObject {
    Q_OBJECT

public:
    static constexpr int restoreDelayMilliseconds = 250;

    explicit X11CharacterTyper(X11Connection& connection, QObject* parent = nullptr);
    ~X11CharacterTyper() override;

    // One user-perceived character: its code points in order. False when no
    // keycode can be had.
    bool type(const QString& character);
    // Empties every keycode taken.
    void restore();

    // The keysym of a code point: Latin-1 keysyms are the code point itself,
    // others 0x01000000 + code point; line breaks and tabs are their keys.
    static unsigned long keysymFor(char32_t codePoint);

private:
    struct Slot {
        std::uint8_t keycode = 0;
        unsigned long keysym = 0;
        std::uint64_t lastUse = 0;
    };

    bool findSpareKeycodes();
    Slot* slotFor(unsigned long keysym);

    X11Connection& connection_;
    std::vector<Slot> slots_;
    bool searched_ = false;
    std::uint64_t uses_ = 0;
    QTimer restoreTimer_;
};

}  // namespace vantrel
