#include "UI/Inspector/LearnMidiButton.h"

#include "Input/MidiManager.h"

namespace vantrel {

LearnMidiButton::LearnMidiButton(QWidget* parent) : ListeningButton(tr("Learn"), parent), manager_(nullptr) {}

LearnMidiButton::LearnMidiButton(MidiManager& manager, QWidget* parent)
    : ListeningButton(tr("Learn"), parent), manager_(&manager)
{
}

LearnMidiButton::~LearnMidiButton() { endListening(); }

bool LearnMidiButton::beginListening()
{
    MidiManager& manager = manager_ ? *manager_ : MidiManager::shared();
    subscription_ = connect(&manager, &MidiManager::messageReceived, this, [this](const MidiMessage& message) {
        // The first message ends the subscription, so a burst gives one.
        if (isListening()) capture([this, message] { emit messageLearned(message); });
    });
    return true;
}

void LearnMidiButton::endListening() { disconnect(subscription_); }

}  // namespace vantrel
