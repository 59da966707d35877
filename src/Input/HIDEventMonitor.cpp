#include "Input/HIDEventMonitor.h"

#include "Core/ModifierFlags.h"
#include "Platform/KeyMap.h"

#include <QMetaObject>

#include <utility>

namespace vantrel {

HIDEventMonitor::HIDEventMonitor(GlobalInputSource& source, QObject* parent) : QObject(parent), source_(source) {}

HIDEventMonitor::~HIDEventMonitor() = default;  // leaving the source is the listener's own

void HIDEventMonitor::setDelegate(QObject* owner, Report report)
{
    owner_ = owner;
    report_ = std::move(report);
}

void HIDEventMonitor::start()
{
    if (!listenedSource()) source_.addListener(this, GlobalInputSource::keys | GlobalInputSource::buttons);
}

void HIDEventMonitor::stop()
{
    if (GlobalInputSource* source = listenedSource()) source->removeListener(this);
}

void HIDEventMonitor::captureNextTrigger(Report callback)
{
    std::lock_guard lock(captureMutex_);
    captureHandler_ = std::move(callback);
}

std::optional<TriggerDescriptor> HIDEventMonitor::triggerOfKey(const GlobalInputSource::KeyPress& press)
{
    if (press.autoRepeat) return std::nullopt;
    if (KeyMap::modifierFlagOfKey(press.keyCode) != 0) return std::nullopt;
    return TriggerDescriptor(KeyCombo{press.keyCode, press.modifiers & ModifierFlags::deviceIndependentMask});
}

std::optional<TriggerDescriptor> HIDEventMonitor::triggerOfButton(const GlobalInputSource::ButtonPress& press)
{
    // Presses inside our own windows belong to those windows.
    if (press.buttonNumber < 2 || press.overOwnWindow) return std::nullopt;
    MouseTrigger trigger;
    trigger.buttonNumber = press.buttonNumber;
    trigger.modifiers = press.modifiers & ModifierFlags::deviceIndependentMask;
    trigger.holdSeconds = 0;
    return TriggerDescriptor(trigger);
}

void HIDEventMonitor::keyPressed(const GlobalInputSource::KeyPress& press)
{
    if (const auto trigger = triggerOfKey(press)) deliver(*trigger);
}

void HIDEventMonitor::buttonPressed(const GlobalInputSource::ButtonPress& press)
{
    if (const auto trigger = triggerOfButton(press)) deliver(*trigger);
}

void HIDEventMonitor::deliver(const TriggerDescriptor& trigger)
{
    Report capture;
    {
        std::lock_guard lock(captureMutex_);
        capture = std::exchange(captureHandler_, nullptr);
    }
    if (capture) {
        QMetaObject::invokeMethod(
            this, [capture = std::move(capture), trigger] { capture(trigger); }, Qt::QueuedConnection);
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this, trigger] {
            if (owner_ && report_) report_(trigger);
        },
        Qt::QueuedConnection);
}

}  // namespace vantrel
