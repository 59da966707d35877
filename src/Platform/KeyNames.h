#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <unordered_map>

namespace vantrel {

// The names keys are shown by. A stored key code stands for a physical key;
// its name is what the current keyboard layout prints on that key ("J",
// "F5", "Up"; "Z" where a German layout has it), as the desktop's backend
// publishes it. Keys the layout does not name, and every key where no
// backend publishes a layout (offscreen, tests), show the name a US
// keyboard gives the key at that place. Only what is shown: stored codes
// never change.
class KeyNames : public QObject {
    Q_OBJECT

public:
    // Names by stored key code.
    using Table = std::unordered_map<std::uint16_t, QString>;

    static KeyNames& shared();

    // The key's name. Any thread: the canvas measures card texts on its own.
    static QString name(std::uint16_t keyCode);
    // The held modifiers and the key's name joined by "+" ("Ctrl+Shift+J").
    // Caps Lock, the keypad and function bits name nothing.
    static QString combination(std::uint64_t modifiers, std::uint16_t keyCode);

    // Main thread: the names the current layout gives (an empty table: the
    // US names). Announced with `changed` when they differ from before.
    void setLayoutNames(Table names);

signals:
    void changed();

private:
    KeyNames() = default;
};

}  // namespace vantrel
