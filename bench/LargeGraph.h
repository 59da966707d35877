#pragma once

#include "Core/Graph.h"

#include <string>

namespace vantrel::bench {

// A graph of `count` nodes and `count` connections mixing every node kind.
inline Graph largeGraph(int count)
{
    Graph graph("Benchmark");
    graph.nodes.reserve(count);
    for (int i = 0; i < count; ++i) {
        const Point at{static_cast<double>(i % 100) * 240.0, static_cast<double>(i / 100) * 110.0};
        switch (i % 5) {
        case 0:
            graph.nodes.emplace_back(TriggerDefinition{MidiDescriptor{0, 0x90, static_cast<std::uint8_t>(i % 128), 1, 127},
                                                       "Trigger " + std::to_string(i)},
                                     at);
            break;
        case 1:
            graph.nodes.emplace_back(ActionDefinition{OutputType::Key{KeyCombo{static_cast<std::uint16_t>(i % 50), 0x100000}},
                                                      "Action " + std::to_string(i), {}},
                                     at);
            break;
        case 2:
            graph.nodes.emplace_back(ActionDefinition{OutputType::MidiCC{1, static_cast<std::uint8_t>(i % 128), 64},
                                                      "CC " + std::to_string(i), {1, 2}},
                                     at);
            break;
        case 3: graph.nodes.emplace_back(DelayDefinition(0.25, "Delay"), at); break;
        default:
            graph.nodes.emplace_back(
                SequenceTriggerDefinition(KeyCombo{static_cast<std::uint16_t>(i % 120), 0}, "Sequence", 3, 0.5), at);
        }
    }
    graph.connections.reserve(count);
    for (int i = 0; i < count; ++i)
        graph.connections.emplace_back(graph.nodes[i].id, graph.nodes[(i * 7 + 1) % count].id);
    return graph;
}

}  // namespace vantrel::bench
