#include "Input/LiveInput.h"

#include "Engine/GraphEngine.h"
#include "Engine/GraphEngineServices.h"
#include "Infrastructure/SystemPermissions.h"
#include "Input/MidiManager.h"
#include "Input/MonitorEngineLinks.h"
#include "Input/RotateToCCMonitor.h"
#include "Input/ScrollToCCMonitor.h"

#include <QPointer>

#include <utility>

namespace vantrel {

void LiveInput::addServices(GraphEngineServices& services)
{
    services.probePermissions = [] { return SystemPermissions::missing(); };
    services.scrollRotateMonitors = {&ScrollToCCMonitor::shared(), &RotateToCCMonitor::shared()};
}

LiveInput::LiveInput(GraphEngine& engine, GlobalInputSource& source, LiveInputDevices devices, Scheduler& scheduler,
                     QObject* parent)
    : QObject(parent),
      engine_(engine),
      source_(source),
      keys_(source),
      holds_(scheduler, devices.rightButton, std::move(devices.noRightButtonReason)),
      gestures_(scheduler, devices.touchpadGestures),
      touches_(scheduler, devices.touches)
{
    // Every monitor holds the engine weakly: reports stop once it is gone.
    keys_.setDelegate(&engine, [engine = &engine](const TriggerDescriptor& trigger) {
        engine->processTrigger(trigger, 0);
    });
    ScrollToCCMonitor::shared().setDelegate(&engine, [engine = &engine](double, const NodeID& node, std::uint8_t value) {
        engine->runScrollRotateEntry(node, value);
    });
    RotateToCCMonitor::shared().setDelegate(&engine, [engine = &engine](double, const NodeID& node, std::uint8_t value) {
        engine->runScrollRotateEntry(node, value);
    });
    MonitorEngineLinks::attach(holds_, engine);
    MonitorEngineLinks::attach(gestures_, engine);
    MonitorEngineLinks::attach(touches_, engine);
    // Gestures carry the modifier keys held when they are recognised.
    const auto held = [source = &source] { return source->heldModifiers(); };
    gestures_.setModifierState(held);
    touches_.setModifierState(held);
}

void LiveInput::start()
{
    if (started_) return;  // a second MIDI subscription would fire every trigger twice
    started_ = true;
    keys_.start();
    holds_.start();
    gestures_.start();
    ScrollToCCMonitor::shared().start(source_);
    RotateToCCMonitor::shared().start();
    touches_.start();
    startMidi();
    // The engine handed its scroll and rotate nodes over and probed the
    // permissions when it was built.
}

void LiveInput::startMidi()
{
    MidiManager& midi = MidiManager::shared();
    // The subscription ends with this object; the engine is held weakly.
    connect(&midi, &MidiManager::messageReceived, this, [engine = QPointer<GraphEngine>(&engine_)](const MidiMessage& message) {
        if (engine) engine->processTrigger(TriggerDescriptor(message.descriptor), message.value, message.echoOf);
    });
    midi.connectToAllSources();
}

}  // namespace vantrel
