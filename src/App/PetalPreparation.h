#pragma once

#include "Core/Uuid.h"

#include <QObject>

#include <functional>
#include <set>
#include <vector>

namespace vantrel {

class GraphEngine;
class Scheduler;

// Keeps the Petals that the graph's show-Petal actions name ready to be
// shown: their first frame's pictures are drawn ahead, once when start-up
// ends and again a moment after an edit names other Petals. A note that
// shows a Petal then maps its window without drawing those pictures first.
class PetalPreparation final : public QObject {
    Q_OBJECT

public:
    using Prepare = std::function<void(const std::vector<Uuid>&)>;

    // Edits are left to settle this long before the Petals they name are drawn.
    static constexpr double settleSeconds = 1;

    PetalPreparation(GraphEngine& engine, Scheduler& scheduler, Prepare prepare, QObject* parent = nullptr);

    // Prepares the Petals the graph names now, and follows its edits from now on.
    void start();

private:
    void graphChanged();
    void prepareNamed();

    GraphEngine& engine_;
    Scheduler& scheduler_;
    Prepare prepare_;
    std::set<Uuid> prepared_;
    bool pending_ = false;
    bool started_ = false;
};

}  // namespace vantrel
