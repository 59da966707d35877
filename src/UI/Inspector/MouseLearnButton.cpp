#include "UI/Inspector/MouseLearnButton.h"

#include "Actions/MouseSender.h"
#include "Platform/Platform.h"

namespace vantrel {

MouseLearnButton::MouseLearnButton(GlobalInputSource* source, const QString& helpText, QWidget* parent)
    : ListeningButton(tr("Listen"), parent), source_(source)
{
    setToolTip(helpText);
}

MouseLearnButton::~MouseLearnButton() { endListening(); }

OutputType::MouseButton MouseLearnButton::buttonOfNumber(int buttonNumber)
{
    switch (buttonNumber) {
    case 0: return OutputType::MouseButton::left;
    case 1: return OutputType::MouseButton::right;
    default: return OutputType::MouseButton::middle;
    }
}

bool MouseLearnButton::beginListening()
{
    GlobalInputSource& source = source_ ? *source_ : Platform::globalInput();
    // Without global input no press could ever arrive.
    if (!source.isMonitoring()) return false;
    source.addListener(this, GlobalInputSource::buttons);
    return true;
}

void MouseLearnButton::endListening()
{
    if (GlobalInputSource* source = listenedSource()) source->removeListener(this);
}

void MouseLearnButton::buttonPressed(const GlobalInputSource::ButtonPress& press)
{
    if (!isListening()) return;
    // Presses in our own windows belong to them, this button's second click
    // among them.
    if (press.overOwnWindow || listenedSource()->pointerOverOwnWindow()) return;
    const Click click{MouseSender::pointerPosition(), buttonOfNumber(press.buttonNumber), press.modifiers};
    capture([this, click] { clickLearned(click); });
}

}  // namespace vantrel
