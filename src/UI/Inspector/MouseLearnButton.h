#pragma once

#include "Core/OutputType.h"
#include "Core/Point.h"
#include "Platform/GlobalInputSource.h"
#include "UI/Inspector/ListeningButton.h"

#include <cstdint>

namespace vantrel {

// The listening of the two mouse learn buttons: "Listen" waits for the next
// mouse button press anywhere on the desktop outside our own windows (the
// user clicks past the application to capture) and reads where the pointer
// is, in the coordinates mouse actions post in: origin top-left of the
// primary screen, y down. The press itself is not consumed.
class MouseLearnButton : public ListeningButton, private GlobalInputSource::Listener {
    Q_OBJECT

public:
    struct Click {
        Point position;
        OutputType::MouseButton button = OutputType::MouseButton::left;
        std::uint64_t modifiers = 0;  // held at the press, as the desktop told them
    };

    ~MouseLearnButton() override;

    // Every button past the right one counts as the middle one.
    static OutputType::MouseButton buttonOfNumber(int buttonNumber);

protected:
    // `source` none: the platform's global input, looked up when listening starts.
    MouseLearnButton(GlobalInputSource* source, const QString& helpText, QWidget* parent);

    // A learned click, on a later turn of the event loop.
    virtual void clickLearned(const Click& click) = 0;

private:
    bool beginListening() override;
    void endListening() override;
    void buttonPressed(const GlobalInputSource::ButtonPress& press) override;

    GlobalInputSource* source_;
};

}  // namespace vantrel
