#include "UI/Inspector/ModifierKeysSection.h"

#include "Core/ModifierFlags.h"
#include "Platform/HapticFeedback.h"
#include "UI/Inspector/ActionEditorParts.h"
#include "UI/Inspector/ModifierFlagButton.h"
#include "UI/Inspector/ModifierFlagsToggles.h"
#include "UI/ThemedLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vantrel {

namespace {

struct Toggle {
    const char* symbol;  // UTF-8
    std::uint64_t flag;
};

constexpr std::array<Toggle, 5> toggles{{
    {"\u2318", ModifierFlags::command},
    {"\u21E7", ModifierFlags::shift},
    {"\u2325", ModifierFlags::option},
    {"\u2303", ModifierFlags::control},
    {"fn", ModifierFlags::function},
}};

}  // namespace

ModifierKeysSection::ModifierKeysSection(QWidget* parent) : QWidget(parent)
{
    QVBoxLayout* column = ActionEditorParts::column(this, 4);
    ThemedLabel* caption = ActionEditorParts::caption(QStringLiteral("Modifiers"), 10, true);
    caption->setAccessibleName(QStringLiteral("Modifier keys"));
    column->addWidget(caption);
    QHBoxLayout* row = ActionEditorParts::row(8);
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        const QString symbol = QString::fromUtf8(toggles[i].symbol);
        auto* button = new ModifierFlagButton(symbol, toggles[i].flag, this);
        button->setAccessibleName(symbol + QStringLiteral(" modifier"));
        connect(button, &QAbstractButton::clicked, this, [this, flag = toggles[i].flag] {
            HapticFeedback::selection();
            emit modifiersEdited(ModifierFlagsToggles::flipped(modifiers_, flag));
        });
        row->addWidget(button);
        buttons_[i] = button;
    }
    row->addStretch(1);
    column->addLayout(row);
    setModifiers(0);
}

void ModifierKeysSection::setModifiers(std::uint64_t modifiers)
{
    modifiers_ = modifiers;
    for (ModifierFlagButton* button : buttons_) {
        const bool set = ModifierFlagsToggles::isSet(modifiers, button->flag());
        button->setSet(set);
        button->setAccessibleDescription(set ? QStringLiteral("On") : QStringLiteral("Off"));
    }
}

ModifierFlagButton* ModifierKeysSection::button(std::uint64_t flag) const
{
    for (ModifierFlagButton* button : buttons_)
        if (button->flag() == flag) return button;
    return nullptr;
}

}  // namespace vantrel
