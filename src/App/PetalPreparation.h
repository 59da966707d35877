#pragma once

#include "Core/Uuid.h"

#include <QObject>

#include <deque>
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
// One Petal is drawn per turn of the event loop, so that a graph naming
// many never holds up the windows or the input.
class PetalPreparation final : public QObject {
    Q_OBJECT

public:
    using Prepare = std::function<void(const std::vector<Uuid>&)>;

    // Edits are left to settle this long before the Petals they name are drawn.
    static constexpr double settleSeconds = 1;
    // At most this many Petals are drawn ahead for one graph: beyond them
    // the picture cache would only trade one Petal's pictures for another's.
    static constexpr std::size_t mostPrepared = 16;

    PetalPreparation(GraphEngine& engine, Scheduler& scheduler, Prepare prepare, QObject* parent = nullptr);

    // Prepares the Petals the graph names from now on, and follows its edits.
    void start();

private:
    void graphChanged();
    void prepareNamed();
    void prepareNext();

    GraphEngine& engine_;
    Scheduler& scheduler_;
    Prepare prepare_;
    std::set<Uuid> prepared_;
    std::deque<Uuid> waiting_;
    bool settling_ = false;
    bool stepping_ = false;
    bool started_ = false;
};

}  // namespace vantrel
