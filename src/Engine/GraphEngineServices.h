#pragma once

#include "Infrastructure/SystemPermissionIssue.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vantrel {

class ActionRunner;
class PresetPetalStore;
class Scheduler;
class ScrollRotateEntryConsumer;

// What an engine needs of the world around it. The application fills it
// with the real platform; tests with fakes and virtual time.
struct GraphEngineServices {
    Scheduler* scheduler = nullptr;       // required
    ActionRunner* actions = nullptr;      // required
    // The id of the frontmost application, none when unknown.
    std::function<std::optional<std::string>()> frontmostApplicationId;
    // The permissions found missing right now.
    std::function<std::set<SystemPermissionIssue>()> probePermissions;
    // Where presets find and store their Petals; none: presets carry no Petals.
    PresetPetalStore* petals = nullptr;
    // The scroll-to-CC and rotate-to-CC monitors; only the live engine serves them.
    std::vector<ScrollRotateEntryConsumer*> scrollRotateMonitors;
    // Whether the live engine keeps its graph in "graph.json" as it changes
    // (the application's engine; engines of tests write only when told).
    bool keepWorkingGraph = false;
};

}  // namespace vantrel
