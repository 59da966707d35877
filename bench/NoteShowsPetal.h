#pragma once

#include "Core/Graph.h"

namespace vantrel::bench {

// The graph the Petal benchmarks run: one MIDI trigger wired to an action
// that shows `petal` at the pointer, latched.
inline Graph noteShowsPetal(const MidiDescriptor& note, const Uuid& petal)
{
    Graph graph("Bench");
    GraphNode trigger(TriggerDefinition{note, "Note"}, {0, 0});
    GraphNode show(ActionDefinition{OutputType::ShowPetal{petal, PetalPresentationMode::latched,
                                                          PetalCursorAnchor::currentCursor, true, false},
                                    "Show", {}},
                   {200, 0});
    graph.connections.emplace_back(trigger.id, show.id);
    graph.nodes = {trigger, show};
    return graph;
}

}  // namespace vantrel::bench
