#pragma once

#include "Core/GestureMessage.h"
#include "Platform/Time/Scheduler.h"
#include "UI/Inspector/ListeningButton.h"

#include <cstdint>

namespace vantrel {

class GraphEngine;

// Learns a gesture from the next one that reaches the engine, through the
// engine's single gesture-learn request. A click plays the selection
// feedback, shows "Listening…" at once and sets the request a quarter
// second later, so the end of the
// gesture the user may still be making is not taken. The request ends with
// the listening: when the gesture arrives, on a second click, when the
// button is hidden (its node deselected, the panel closed) or destroyed
// (the node deleted or given another kind of input), and when another
// request replaces it. An engine that takes no live input never sees a
// gesture: there the button is disabled and says why.
//
// Embedding: connect `gestureLearned`, which is delivered while the engine
// handles the gesture, before it matches it against the graph, so a trigger
// taught by that gesture can fire on it.
class LearnGestureButton final : public ListeningButton {
    Q_OBJECT

public:
    static constexpr double armDelaySeconds = 0.25;

    explicit LearnGestureButton(GraphEngine& engine, Scheduler& scheduler = Scheduler::system(),
                                QWidget* parent = nullptr);
    ~LearnGestureButton() override;

    // True once the engine holds this button's request.
    bool isArmed() const { return ticket_ != 0; }

    static QString noLiveInputNote();

signals:
    void gestureLearned(const vantrel::GestureMessage& message);

private:
    bool beginListening() override;
    void endListening() override;
    void arm();
    void followEngine();

    GraphEngine& engine_;
    Scheduler& scheduler_;
    ScheduledTask pendingArm_;
    std::uint64_t ticket_ = 0;
};

}  // namespace vantrel
