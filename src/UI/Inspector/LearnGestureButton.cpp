#include "UI/Inspector/LearnGestureButton.h"

#include "Engine/GraphEngine.h"
#include "Platform/HapticFeedback.h"

#include <QPointer>

#include <utility>

namespace vantrel {

LearnGestureButton::LearnGestureButton(GraphEngine& engine, Scheduler& scheduler, QWidget* parent)
    : ListeningButton(tr("Learn"), parent), engine_(engine), scheduler_(scheduler)
{
    connect(&engine_, &GraphEngine::learnGestureChanged, this, [this] {
        // Another request took the engine's one slot.
        if (ticket_ != 0 && engine_.learnGestureTicket() != ticket_) {
            ticket_ = 0;
            stopListening();
        }
    });
    connect(&engine_, &GraphEngine::suppressTriggerProcessingChanged, this, &LearnGestureButton::followEngine);
    followEngine();
}

LearnGestureButton::~LearnGestureButton() { endListening(); }

QString LearnGestureButton::noLiveInputNote()
{
    return tr("This graph's engine takes no live input, so no gesture reaches it to learn from. "
              "Choose the gesture from the list instead.");
}

void LearnGestureButton::followEngine()
{
    const bool live = !engine_.suppressTriggerProcessing();
    setEnabled(live);  // disabling ends any listening
    setToolTip(live ? QString() : noLiveInputNote());
}

bool LearnGestureButton::beginListening()
{
    HapticFeedback::selection();
    pendingArm_ = scheduler_.schedule(armDelaySeconds, this, [this] { arm(); });
    return true;
}

void LearnGestureButton::endListening()
{
    pendingArm_.cancel();
    pendingArm_ = {};
    const std::uint64_t ticket = std::exchange(ticket_, 0);
    engine_.cancelLearnGesture(ticket);
}

void LearnGestureButton::arm()
{
    if (!isListening()) return;
    QPointer<LearnGestureButton> self(this);
    ticket_ = engine_.setLearnGestureCallback([self](const GestureMessage& message) {
        if (!self) return;
        self->ticket_ = 0;
        self->stopListening();
        emit self->gestureLearned(message);
    });
}

}  // namespace vantrel
