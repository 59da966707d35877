#pragma once

#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

namespace vantrel {

class MenuPicker;
class MidiSender;
class ReadableBorderedButton;

// Where an action's MIDI goes: "All Destinations" or exactly one of the MIDI
// sender's destinations, by the stable id the sender sends to. It never
// offers a list of several. The rows follow the sender's list ("Refresh"
// reads the system's destinations again); a stored id that is not listed
// now (an unplugged device) selects no row and stays stored until the user
// picks one.
//
// Embedding: `showDestinations` shows a node's list (its first id);
// `destinationChosen` reports the user's pick: none for all destinations.
class MidiDestinationPicker final : public QWidget {
    Q_OBJECT

public:
    explicit MidiDestinationPicker(MidiSender& sender, QWidget* parent = nullptr);

    void showDestinations(const std::vector<std::uint32_t>& destinations);

    MenuPicker* picker() const { return picker_; }
    ReadableBorderedButton* refreshButton() const { return refresh_; }

    // The list an action node stores for a pick: empty or that one id.
    static std::vector<std::uint32_t> storedList(std::optional<std::uint32_t> chosen);

signals:
    void destinationChosen(std::optional<std::uint32_t> destination);

private:
    void rebuildRows();

    MidiSender& sender_;
    MenuPicker* picker_;
    ReadableBorderedButton* refresh_;
    std::vector<std::uint32_t> shown_;
};

}  // namespace vantrel
