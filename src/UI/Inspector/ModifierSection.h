#pragma once

#include <QWidget>

#include <cstdint>

namespace vantrel {

class ModifierFlagButton;
class ModifierFlagsToggles;

// The modifier keys of a trigger (and of a key action): the caption
// "Modifiers" over five toggles for command, shift, option, control and
// function. A toggle plays the selection feedback and reports the flags with
// its own flag flipped; every other bit (caps lock, device bits) passes
// through untouched. It shows new flags only when they are set; each toggle
// tells assistive tools whether it is on. The "fn" toggle's tooltip says
// which keys carry the function flag on Linux.
class ModifierSection final : public QWidget {
    Q_OBJECT

public:
    explicit ModifierSection(std::uint64_t modifiers = 0, QWidget* parent = nullptr);

    std::uint64_t modifiers() const;
    void setModifiers(std::uint64_t modifiers);
    ModifierFlagsToggles* toggles() const { return toggles_; }
    ModifierFlagButton* button(std::uint64_t flag) const;

signals:
    void modifiersEdited(std::uint64_t modifiers);

private:
    ModifierFlagsToggles* toggles_;
};

}  // namespace vantrel
