#pragma once

#include <QWidget>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vantrel {

class ModifierFlagButton;

// A row of four toggles for the command, shift, option and control flags of
// a modifier flag word, named as Linux keyboards name them ("Ctrl", "Shift",
// "Alt", "Super"), wrapping onto another line in a narrow panel. It holds no
// flags of its own: a click reports the flags with that one flag flipped,
// every other bit (caps lock, function, device bits) passed through, and the
// row shows the change only once the embedding view sets the new flags.
//
// Embedding: `setModifiers` shows flags (no signal); `modifiersEdited`
// reports the flags a click asks for.
class ModifierFlagsToggles final : public QWidget {
    Q_OBJECT

public:
    struct Toggle {
        const char* symbol;  // the key's name, UTF-8
        std::uint64_t flag;
    };
    // Left to right.
    static const std::array<Toggle, 4> toggles;
    // The same, then "fn" for the function flag (the trigger editors' set).
    static const std::array<Toggle, 5> togglesWithFunction;

    explicit ModifierFlagsToggles(std::uint64_t modifiers = 0, QWidget* parent = nullptr);
    // A row of the given toggles, left to right.
    ModifierFlagsToggles(std::span<const Toggle> shown, std::uint64_t modifiers, QWidget* parent = nullptr);

    std::uint64_t modifiers() const { return modifiers_; }
    void setModifiers(std::uint64_t modifiers);

    ModifierFlagButton* button(std::uint64_t flag) const;

    // Set when all of the flag's bits are.
    static bool isSet(std::uint64_t modifiers, std::uint64_t flag) { return (modifiers & flag) == flag; }
    // The flags with `flag` cleared when set, else added; nothing else changes.
    static std::uint64_t flipped(std::uint64_t modifiers, std::uint64_t flag)
    {
        return isSet(modifiers, flag) ? modifiers & ~flag : modifiers | flag;
    }

signals:
    void modifiersEdited(std::uint64_t modifiers);

private:
    std::vector<ModifierFlagButton*> buttons_;
    std::uint64_t modifiers_ = 0;
};

}  // namespace vantrel
