#pragma once

#include "Platform/Time/Scheduler.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

namespace vantrel {

class X11Connection;

// Types any character on any keyboard layout: each code point's keysym is put
// on a keycode the keyboard leaves empty, pressed and released through XTest.
//
// A receiver turns a key press into a character only when it reads the
// press, with the keyboard mapping of that moment; a busy application reads
// it late. So a borrowed keycode keeps its symbol for seconds after its last
// press (typing the same character again finds it there), a new symbol goes
// to an empty keycode, else to the one used longest ago, and keycodes are
// emptied again only once that time has passed for them.
class X11CharacterTyper : public QObject {
    Q_OBJECT

public:
    static constexpr double holdSeconds = 5.0;

    X11CharacterTyper(X11Connection& connection, Scheduler& scheduler, QObject* parent = nullptr);
    ~X11CharacterTyper() override;

    // One user-perceived character: its code points in order. False when no
    // keycode can be had.
    bool type(const QString& character);
    // Empties every keycode taken, at once.
    void restore();

    // The keysym of a code point: Latin-1 keysyms are the code point itself,
    // others 0x01000000 + code point; line breaks and tabs are their keys.
    static unsigned long keysymFor(char32_t codePoint);

private:
    struct Slot {
        std::uint8_t keycode = 0;
        unsigned long keysym = 0;  // NoSymbol while empty
        std::uint64_t order = 0;   // when last pressed or emptied, in uses; lower is longer ago
        double lastPress = 0;      // scheduler time of the last press
    };

    bool findSpareKeycodes();
    Slot* slotFor(unsigned long keysym);
    // Empties the keycodes whose hold has passed and waits for the next.
    void restoreExpired();
    void scheduleRestore();
    void empty(Slot& slot);

    X11Connection& connection_;
    Scheduler& scheduler_;
    std::vector<Slot> slots_;
    bool searched_ = false;
    std::uint64_t uses_ = 0;
    ScheduledTask restoreTask_;
};

}  // namespace vantrel
