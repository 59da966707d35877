#include "UI/Inspector/ModifierFlagsToggles.h"

#include "Core/ModifierFlags.h"
#include "UI/Inspector/ModifierFlagButton.h"
#include "UI/ThemeObserver.h"

#include <QHBoxLayout>

namespace vantrel {

const std::array<ModifierFlagsToggles::Toggle, 4> ModifierFlagsToggles::toggles{{
    {"\u2318", ModifierFlags::command},
    {"\u21E7", ModifierFlags::shift},
    {"\u2325", ModifierFlags::option},
    {"\u2303", ModifierFlags::control},
}};

const std::array<ModifierFlagsToggles::Toggle, 5> ModifierFlagsToggles::togglesWithFunction{{
    {"\u2318", ModifierFlags::command},
    {"\u21E7", ModifierFlags::shift},
    {"\u2325", ModifierFlags::option},
    {"\u2303", ModifierFlags::control},
    {"fn", ModifierFlags::function},
}};

ModifierFlagsToggles::ModifierFlagsToggles(std::uint64_t modifiers, QWidget* parent)
    : ModifierFlagsToggles(toggles, modifiers, parent)
{
}

ModifierFlagsToggles::ModifierFlagsToggles(std::span<const Toggle> shown, std::uint64_t modifiers, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    for (const Toggle& toggle : shown) {
        auto* button = new ModifierFlagButton(QString::fromUtf8(toggle.symbol), toggle.flag, this);
        connect(button, &QAbstractButton::clicked, this,
                [this, flag = toggle.flag] { emit modifiersEdited(flipped(modifiers_, flag)); });
        row->addWidget(button, 0, Qt::AlignVCenter);
        buttons_.push_back(button);
    }
    row->addStretch(1);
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
