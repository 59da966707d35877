#include "Input/LiveInput.h"

#include "Engine/GraphEngine.h"
#include "Engine/GraphEngineServices.h"
#include "Infrastructure/SystemPermissions.h"
#include "Input/RotateToCCMonitor.h"
#include "Input/ScrollToCCMonitor.h"
#include "Platform/Platform.h"

namespace vantrel {

void LiveInput::addServices(GraphEngineServices& services)
{
    services.probePermissions = [] { return SystemPermissions::missing(); };
    services.scrollRotateMonitors = {&ScrollToCCMonitor::shared(), &RotateToCCMonitor::shared()};
}

LiveInput::LiveInput(GraphEngine& engine, QObject* parent) : LiveInput(engine, Platform::globalInput(), parent) {}

LiveInput::LiveInput(GraphEngine& engine, GlobalInputSource& source, QObject* parent)
    : QObject(parent), engine_(engine), source_(source), keys_(source, this)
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
}

void LiveInput::start()
{
    keys_.start();
    // The right-button hold, gesture and raw multitouch monitors start here
    // once they exist, in that order around the two stream monitors.
    ScrollToCCMonitor::shared().start(source_);
    RotateToCCMonitor::shared().start();
    startMidi();
    // The engine handed its scroll and rotate nodes over and probed the
    // permissions when it was built.
}

void LiveInput::startMidi()
{
    // MIDI input joins here: subscribe to MidiManager::shared().messageReceived,
    // calling engine_.processTrigger(descriptor, value, echoOf) for each
    // message, then MidiManager::shared().connectToAllSources().
}

}  // namespace vantrel
