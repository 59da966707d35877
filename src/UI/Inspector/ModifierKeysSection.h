#pragma once

#include <QWidget>

#include <array>
#include <cstdint>

namespace vantrel {

class ModifierFlagButton;

// The inspector's modifier block: the caption "Modifiers" over five toggles
// for the command, shift, option, control and function flags ("⌘", "⇧",
// "⌥", "⌃", "fn"). A toggle plays the selection feedback and reports the
// flags shown with its one flag flipped; every other bit passes through.
// The toggles change only when the embedding view shows new flags.
class ModifierKeysSection final : public QWidget {
    Q_OBJECT

public:
    explicit ModifierKeysSection(QWidget* parent = nullptr);

    std::uint64_t modifiers() const { return modifiers_; }
    void setModifiers(std::uint64_t modifiers);

    ModifierFlagButton* button(std::uint64_t flag) const;

signals:
    void modifiersEdited(std::uint64_t modifiers);

private:
    std::array<ModifierFlagButton*, 5> buttons_{};
    std::uint64_t modifiers_ = 0;
};

}  // namespace vantrel
