#pragma once

#include "Core/TriggerDescriptor.h"
#include "Platform/GlobalInputSource.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <mutex>

namespace vantrel {

// Turns key presses anywhere (other applications and our own windows) and
// presses of the middle and further mouse buttons over other applications
// into keyboard and mouse triggers. The next trigger can be captured once
// instead of being reported. Reports and captures are always made on the
// main thread after the input handler has returned.
class HIDEventMonitor final : public QObject, private GlobalInputSource::Listener {
    Q_OBJECT

public:
    using Report = std::function<void(const TriggerDescriptor& trigger)>;

    explicit HIDEventMonitor(GlobalInputSource& source, QObject* parent = nullptr);
    ~HIDEventMonitor() override;

    // The receiver of triggers, held weakly through `owner`.
    void setDelegate(QObject* owner, Report report);

    // Listens to the global input source; a second start does nothing.
    void start();
    void stop();
    bool isStarted() const { return listenedSource() != nullptr; }

    // The next trigger goes to `callback` instead of the delegate, once. A
    // second call before any trigger replaces the first callback. Safe from
    // any thread.
    void captureNextTrigger(Report callback);

    // The trigger a key press makes: none for automatic repeats and for the
    // modifier keys themselves (they only change the flags of other keys).
    static std::optional<TriggerDescriptor> triggerOfKey(const GlobalInputSource::KeyPress& press);
    // The trigger a button press makes: the middle button and further
    // buttons over other applications; left and right never.
    static std::optional<TriggerDescriptor> triggerOfButton(const GlobalInputSource::ButtonPress& press);

private:
    void keyPressed(const GlobalInputSource::KeyPress& press) override;
    void buttonPressed(const GlobalInputSource::ButtonPress& press) override;
    void deliver(const TriggerDescriptor& trigger);

    GlobalInputSource& source_;
    QPointer<QObject> owner_;
    Report report_;
    std::mutex captureMutex_;  // guards captureHandler_
    Report captureHandler_;
};

}  // namespace vantrel
