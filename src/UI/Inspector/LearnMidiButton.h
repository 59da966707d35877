#pragma once

#include "Core/MidiMessage.h"
#include "UI/Inspector/ListeningButton.h"

namespace vantrel {

class MidiManager;

// Learns the next MIDI message that reaches the application: the first
// message of the MIDI manager's stream after the click (any connected
// source, or our own virtual destination), handed over whole. The stream
// carries note on and off, control change, program change and pitch bend
// only, so nothing else ends the listening.
//
// Embedding: connect `messageLearned`; the button never edits a document.
class LearnMidiButton final : public ListeningButton {
    Q_OBJECT

public:
    // Listens to the shared MIDI manager.
    explicit LearnMidiButton(QWidget* parent = nullptr);
    LearnMidiButton(MidiManager& manager, QWidget* parent = nullptr);
    ~LearnMidiButton() override;

signals:
    void messageLearned(const vantrel::MidiMessage& message);

private:
    bool beginListening() override;
    void endListening() override;

    MidiManager* manager_;  // none: the shared one, looked up when listening starts
    QMetaObject::Connection subscription_;
};

}  // namespace vantrel
