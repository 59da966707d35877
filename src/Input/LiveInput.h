#pragma once

#include "Input/HIDEventMonitor.h"

#include <QObject>

namespace vantrel {

class GlobalInputSource;
class GraphEngine;
struct GraphEngineServices;

// Joins the live engine to every input: keys and extra mouse buttons, the
// scroll-to-CC and rotate-to-CC streams, MIDI, and the permission probe.
// The application builds one for its live engine and keeps it as long.
class LiveInput final : public QObject {
    Q_OBJECT

public:
    // Before the live engine is built: its permission probe and the shared
    // scroll-to-CC and rotate-to-CC monitors it hands its nodes to.
    static void addServices(GraphEngineServices& services);

    // Makes `engine` the receiver of every input; nothing listens yet.
    explicit LiveInput(GraphEngine& engine, GlobalInputSource& source, QObject* parent = nullptr);
    explicit LiveInput(GraphEngine& engine, QObject* parent = nullptr);

    // Starts listening: keys and buttons, scrolling, rotation, MIDI.
    void start();

    HIDEventMonitor& keyboardAndButtons() { return keys_; }

private:
    void startMidi();

    GraphEngine& engine_;
    GlobalInputSource& source_;
    HIDEventMonitor keys_;
};

}  // namespace vantrel
