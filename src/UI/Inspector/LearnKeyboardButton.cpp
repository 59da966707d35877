#include "UI/Inspector/LearnKeyboardButton.h"

#include "Platform/KeyMap.h"
#include "Platform/Platform.h"
#include "UI/Keys/VirtualKeyPress.h"

#include <QApplication>
#include <QKeyEvent>

namespace vantrel {

LearnKeyboardButton::LearnKeyboardButton(QWidget* parent) : ListeningButton(tr("Learn"), parent), source_(nullptr) {}

LearnKeyboardButton::LearnKeyboardButton(GlobalInputSource& source, QWidget* parent)
    : ListeningButton(tr("Learn"), parent), source_(&source)
{
}

LearnKeyboardButton::~LearnKeyboardButton() { endListening(); }

bool LearnKeyboardButton::isModifierOrLockKey(std::uint16_t keyCode)
{
    return (keyCode >= 54 && keyCode <= 63) || keyCode == KeyMap::numLock;
}

bool LearnKeyboardButton::beginListening()
{
    qApp->installEventFilter(this);
    filtering_ = true;
    // Without global input the presses in our own windows are still learned.
    GlobalInputSource& source = source_ ? *source_ : Platform::globalInput();
    source.addListener(this, GlobalInputSource::keys);
    return true;
}

void LearnKeyboardButton::endListening()
{
    if (filtering_ && qApp) qApp->removeEventFilter(this);
    filtering_ = false;
    if (GlobalInputSource* source = listenedSource()) source->removeListener(this);
}

bool LearnKeyboardButton::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (!isListening() || (type != QEvent::KeyPress && type != QEvent::ShortcutOverride))
        return ListeningButton::eventFilter(watched, event);
    if (type == QEvent::ShortcutOverride) {
        // Claimed, so that no shortcut takes the key: its press follows.
        event->accept();
        return true;
    }
    const auto& keyEvent = static_cast<const QKeyEvent&>(*event);
    if (!keyEvent.isAutoRepeat())
        if (const auto key = VirtualKeyPress::from(keyEvent)) take(key->keyCode, key->modifiers);
    return true;
}

void LearnKeyboardButton::keyPressed(const GlobalInputSource::KeyPress& press)
{
    // While one of our windows is active its key presses reach it, and this
    // button, as Qt events; the desktop reports them a second time.
    if (!isListening() || press.autoRepeat || QApplication::activeWindow()) return;
    take(press.keyCode, press.modifiers);
}

void LearnKeyboardButton::take(std::uint16_t keyCode, std::uint64_t modifiers)
{
    if (isModifierOrLockKey(keyCode)) return;
    // The flags the key carries by itself (the arrows, F1-F20, the keypad)
    // stay: its presses carry them, and triggers compare whole flag words.
    const KeyCombo combo{keyCode, (modifiers & keptModifiers) | KeyMap::flagsOfKey(keyCode)};
    capture([this, combo] { emit keyLearned(combo); });
}

}  // namespace vantrel
