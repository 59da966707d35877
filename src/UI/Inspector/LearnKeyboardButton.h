#pragma once

#include "Core/KeyCombo.h"
#include "Platform/GlobalInputSource.h"
#include "UI/Inspector/ListeningButton.h"

#include <cstdint>

namespace vantrel {

// Learns a key combination from the next key the user presses, in any of
// our windows or, through the global input source, in another application
// (so a shortcut can be learned while that application is in front).
// While it listens, every key press inside the application goes to it and
// no further: nothing is typed into a field and no shortcut fires. Modifier
// and lock keys alone are never learned, and Escape is learned like any
// other key. The combination keeps the shift, control, option and command
// flags that were held (Ctrl is command) and the flags the key carries by
// itself (function and keypad keys, arrows: KeyMap::flagsOfKey), so that a
// trigger learned from a key fires on that key. Learned keys are never
// logged.
//
// Embedding: connect `keyLearned`; the button never edits a document.
class LearnKeyboardButton final : public ListeningButton, private GlobalInputSource::Listener {
    Q_OBJECT

public:
    // The held flags a learned combination keeps.
    static constexpr std::uint64_t keptModifiers = 0x1E0000;

    // Listens to the platform's global input.
    explicit LearnKeyboardButton(QWidget* parent = nullptr);
    LearnKeyboardButton(GlobalInputSource& source, QWidget* parent = nullptr);
    ~LearnKeyboardButton() override;

    // The modifier and lock keys (virtual codes 54 to 63, and Num Lock),
    // which only change the flags or the meaning of other keys.
    static bool isModifierOrLockKey(std::uint16_t keyCode);

signals:
    void keyLearned(const vantrel::KeyCombo& combo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool beginListening() override;
    void endListening() override;
    void keyPressed(const GlobalInputSource::KeyPress& press) override;
    void take(std::uint16_t keyCode, std::uint64_t modifiers);

    GlobalInputSource* source_;  // none: the platform's, looked up when listening starts
    bool filtering_ = false;
};

}  // namespace vantrel
