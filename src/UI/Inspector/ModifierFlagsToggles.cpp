#include "UI/Inspector/ModifierFlagsToggles.h"

#include "Core/ModifierFlags.h"
#include "Core/ModifierNames.h"
#include "UI/FlowLayout.h"
#include "UI/Inspector/ModifierFlagButton.h"
#include "UI/ThemeObserver.h"

namespace vantrel {

namespace {

using Names = ModifierNames::Name;
constexpr const Names& named(std::size_t i) { return ModifierNames::shown[i]; }

}  // namespace

// The names and their order are the ones every key readout uses.
const std::array<ModifierFlagsToggles::Toggle, 4> ModifierFlagsToggles::toggles{{
    {named(0).name, named(0).flag},
    {named(1).name, named(1).flag},
    {named(2).name, named(2).flag},
    {named(3).name, named(3).flag},
}};

const std::array<ModifierFlagsToggles::Toggle, 5> ModifierFlagsToggles::togglesWithFunction{{
    {named(0).name, named(0).flag},
    {named(1).name, named(1).flag},
    {named(2).name, named(2).flag},
    {named(3).name, named(3).flag},
    {"fn", ModifierFlags::function},
}};

ModifierFlagsToggles::ModifierFlagsToggles(std::uint64_t modifiers, QWidget* parent)
    : ModifierFlagsToggles(toggles, modifiers, parent)
{
}

ModifierFlagsToggles::ModifierFlagsToggles(std::span<const Toggle> shown, std::uint64_t modifiers, QWidget* parent)
    : QWidget(parent)
{
    // Too narrow a panel wraps the toggles onto another line.
    auto* row = new FlowLayout(this);
    for (const Toggle& toggle : shown) {
        auto* button = new ModifierFlagButton(QString::fromUtf8(toggle.symbol), toggle.flag, this);
        connect(button, &QAbstractButton::clicked, this,
                [this, flag = toggle.flag] { emit modifiersEdited(flipped(modifiers_, flag)); });
        row->addWidget(button);
        buttons_.push_back(button);
    }
    setModifiers(modifiers);
    observeTheme(this);
}

void ModifierFlagsToggles::setModifiers(std::uint64_t modifiers)
{
    modifiers_ = modifiers;
    for (ModifierFlagButton* button : buttons_) button->setSet(isSet(modifiers, button->flag()));
}

ModifierFlagButton* ModifierFlagsToggles::button(std::uint64_t flag) const
{
    for (ModifierFlagButton* button : buttons_)
        if (button->flag() == flag) return button;
    return nullptr;
}

}  // namespace vantrel
