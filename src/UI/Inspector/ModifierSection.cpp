#include "UI/Inspector/ModifierSection.h"

#include "Platform/HapticFeedback.h"
#include "UI/Inspector/ModifierFlagButton.h"
#include "UI/Inspector/ModifierFlagsToggles.h"
#include "UI/ThemedLabel.h"

#include <QVBoxLayout>

namespace vantrel {

ModifierSection::ModifierSection(std::uint64_t modifiers, QWidget* parent)
    : QWidget(parent), toggles_(new ModifierFlagsToggles(ModifierFlagsToggles::togglesWithFunction, modifiers))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* caption = new ThemedLabel(QStringLiteral("Modifiers"), 10, QFont::DemiBold, ThemedLabel::Ink::muted);
    caption->setAccessibleName(QStringLiteral("Modifier keys"));
    column->addWidget(caption);
    column->addWidget(toggles_);
    for (const auto& toggle : ModifierFlagsToggles::togglesWithFunction)
        toggles_->button(toggle.flag)->setAccessibleName(QString::fromUtf8(toggle.symbol) + QStringLiteral(" modifier"));
    connect(toggles_, &ModifierFlagsToggles::modifiersEdited, this, [this](std::uint64_t flags) {
        HapticFeedback::selection();
        emit modifiersEdited(flags);
    });
}

std::uint64_t ModifierSection::modifiers() const { return toggles_->modifiers(); }

void ModifierSection::setModifiers(std::uint64_t modifiers) { toggles_->setModifiers(modifiers); }

}  // namespace vantrel
