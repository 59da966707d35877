#pragma once

#include <QObject>

#include <functional>

class QSettings;

namespace vantrel {

class NodeDefaults;
class PetalGraphStore;
class PetalStore;
class Scheduler;
class UpdateChecker;

// What a Petal graph window is made with. The application passes its own
// timers, the user's graph store and a maker of update checkers; tests
// private folders and virtual time.
struct PetalGraphEditorServices {
    Scheduler* scheduler = nullptr;  // required: the engine's timers
    PetalGraphStore* graphs = nullptr;  // required: where entry graphs live
    // Makes the window's own update checker (it checks once when made);
    // none: the window has no checker.
    std::function<UpdateChecker*(QObject* parent)> makeUpdateChecker;
    // The user's own when none: quick-add defaults, the show-Petal
    // template's Petals, the inspector's recent folders.
    NodeDefaults* nodeDefaults = nullptr;
    PetalStore* petals = nullptr;
    QSettings* userDefaults = nullptr;
};

}  // namespace vantrel
