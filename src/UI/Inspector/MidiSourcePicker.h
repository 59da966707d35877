#pragma once

#include <QWidget>

#include <cstdint>

class QComboBox;

namespace vantrel {

class MidiManager;
class ThemedLabel;

// The source menu of the MIDI trigger editors: "Any Input" (source id 0)
// and the MIDI manager's sources by name, each
// standing for its stable unique id, or the note "No MIDI devices detected"
// while there is none. It follows the manager when sources come and go and
// keeps showing the id it was given; an id that no listed source has shows
// as not connected until the user chooses.
//
// Embedding: `setSourceID` shows an id (no signal); `sourceChosen` reports
// the user's choice.
class MidiSourcePicker final : public QWidget {
    Q_OBJECT

public:
    explicit MidiSourcePicker(MidiManager& manager, QWidget* parent = nullptr);

    std::int32_t sourceID() const { return sourceID_; }
    void setSourceID(std::int32_t sourceID);

    QComboBox* menu() const { return menu_; }
    ThemedLabel* emptyNote() const { return empty_; }

signals:
    void sourceChosen(std::int32_t sourceID);

private:
    void rebuild();
    void showSourceID();

    MidiManager& manager_;
    QComboBox* menu_;
    ThemedLabel* empty_;
    std::int32_t sourceID_ = 0;
};

}  // namespace vantrel
