#pragma once

#include "Engine/ActionRunner.h"
#include "Engine/GraphEngine.h"
#include "Engine/ScrollRotateEntryConsumer.h"
#include "Support/ManualScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel::test {

// Records every action the engine performs, with the virtual time.
class RecordingActionRunner : public ActionRunner {
public:
    struct Call {
        std::string name;
        std::uint8_t value;
        std::optional<double> magnitude;
        double time;
    };

    explicit RecordingActionRunner(const Scheduler& clock) : clock_(clock) {}

    Outcome run(const ActionDefinition& action, std::uint8_t value, std::optional<double> magnitude) override
    {
        calls.push_back({action.name, value, magnitude, clock_.now()});
        return action.name == deniedName ? Outcome::accessibilityDenied : Outcome::performed;
    }

    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.name);
        return out;
    }

    std::vector<Call> calls;
    std::string deniedName = "<none>";

private:
    const Scheduler& clock_;
};

class RecordingMonitor : public ScrollRotateEntryConsumer {
public:
    void updateActionNodes(const std::vector<ScrollRotateEntry>& entries) override
    {
        lists.push_back(entries);
    }
    std::vector<std::vector<ScrollRotateEntry>> lists;
};

// Builds graphs node by node; names identify nodes in assertions.
struct GraphBuilder {
    Graph graph{"Test"};

    NodeID add(NodeKind kind, bool enabled = true)
    {
        graph.nodes.emplace_back(std::move(kind), Point{}, enabled);
        return graph.nodes.back().id;
    }
    NodeID trigger(TriggerDescriptor t, std::string name = "T", std::optional<std::string> scope = std::nullopt)
    {
        return add(TriggerDefinition{std::move(t), std::move(name), std::move(scope)});
    }
    NodeID action(std::string name, OutputType output = OutputType::MouseClick{}, bool enabled = true)
    {
        return add(ActionDefinition{std::move(output), std::move(name), {}}, enabled);
    }
    NodeID delay(double seconds, std::string name = "Delay")
    {
        DelayDefinition d(1, std::move(name));
        d.delaySeconds = seconds;  // as a file may hold it
        return add(d);
    }
    void connect(const NodeID& from, const NodeID& to, bool enabled = true)
    {
        graph.connections.emplace_back(from, to, "out", "in", enabled);
    }
};

inline const TriggerDescriptor noteOn60 = MidiDescriptor{0, 0x90, 60};

class EngineTest : public ::testing::Test {
protected:
    ManualScheduler scheduler;
    RecordingActionRunner actions{scheduler};
    RecordingMonitor scrollMonitor;
    std::optional<std::string> frontmost;
    std::set<SystemPermissionIssue> missingPermissions;

    GraphEngineServices services()
    {
        GraphEngineServices s;
        s.scheduler = &scheduler;
        s.actions = &actions;
        s.frontmostApplicationId = [this] { return frontmost; };
        s.probePermissions = [this] { return missingPermissions; };
        s.scrollRotateMonitors = {&scrollMonitor};
        return s;
    }

    GraphEngine engine{true, services()};

    void fire(const TriggerDescriptor& trigger = noteOn60, std::uint8_t value = 100)
    {
        engine.processTrigger(trigger, value);
    }
};

}  // namespace vantrel::test
