#include "UI/Inspector/ModifierSection.h"

#include "Core/ModifierFlags.h"
#include "Platform/HapticFeedback.h"
#include "UI/Inspector/EditorParts.h"
#include "UI/Inspector/ModifierFlagButton.h"
#include "UI/Inspector/ModifierFlagsToggles.h"
#include "UI/ThemedLabel.h"

#include <QVBoxLayout>

namespace vantrel {

namespace Parts = EditorParts;

namespace {

// Linux keyboards send no Fn key of their own: the flag marks the keys that
// carry it by themselves.
QString functionFlagHint()
{
    return QStringLiteral(
        "Carried on Linux by F1\u2013F20, the arrow keys, Home, End, Page Up, Page Down, Insert and Delete; "
        "learning one of them sets it. Other keys, buttons and gestures never carry it.");
}

}  // namespace

ModifierSection::ModifierSection(std::uint64_t modifiers, QWidget* parent)
    : QWidget(parent), toggles_(new ModifierFlagsToggles(ModifierFlagsToggles::togglesWithFunction, modifiers))
{
    QVBoxLayout* column = Parts::column(this, 4);
    auto* caption = Parts::caption(QStringLiteral("Modifiers"), 10, true);
    caption->setAccessibleName(QStringLiteral("Modifier keys"));
    column->addWidget(caption);
    column->addWidget(toggles_);
    for (const auto& toggle : ModifierFlagsToggles::togglesWithFunction)
        toggles_->button(toggle.flag)->setAccessibleName(QString::fromUtf8(toggle.symbol) + QStringLiteral(" modifier"));
    toggles_->button(ModifierFlags::function)->setToolTip(functionFlagHint());
    connect(toggles_, &ModifierFlagsToggles::modifiersEdited, this, [this](std::uint64_t flags) {
        HapticFeedback::selection();
        emit modifiersEdited(flags);
    });
    setModifiers(modifiers);
}

std::uint64_t ModifierSection::modifiers() const { return toggles_->modifiers(); }

void ModifierSection::setModifiers(std::uint64_t modifiers)
{
    toggles_->setModifiers(modifiers);
    for (const auto& toggle : ModifierFlagsToggles::togglesWithFunction) {
        const bool set = ModifierFlagsToggles::isSet(modifiers, toggle.flag);
        button(toggle.flag)->setAccessibleDescription(set ? QStringLiteral("On") : QStringLiteral("Off"));
    }
}

ModifierFlagButton* ModifierSection::button(std::uint64_t flag) const { return toggles_->button(flag); }

}  // namespace vantrel
