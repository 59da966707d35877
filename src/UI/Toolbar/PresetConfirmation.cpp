#include "UI/Toolbar/PresetConfirmation.h"

#include "UI/Settings/ProminentButton.h"
#include "UI/ThemedLabel.h"
#include "UI/Toolbar/SheetOverlay.h"

namespace vantrel {

PresetConfirmation::PresetConfirmation(const QString& title, const QString& message, const QString& actionTitle,
                                       QWidget* parent)
    : SheetCard(title, actionTitle, parent), message_(message)
{
    auto* text = new ThemedLabel(message, 12, QFont::Normal, ThemedLabel::Ink::muted);
    text->setWordWrap(true);
    addContent(text);
    action()->setDestructive(true);
    connect(action(), &QAbstractButton::clicked, this, &PresetConfirmation::confirmed);
    setFocusProxy(cancelButton());
}

SheetOverlay* PresetConfirmation::ask(QWidget* host, const QString& title, const QString& message,
                                      const QString& actionTitle, std::function<void()> onConfirm)
{
    auto* card = new PresetConfirmation(title, message, actionTitle);
    SheetOverlay* sheet = present(card, host);
    connect(card, &PresetConfirmation::confirmed, sheet, [sheet, onConfirm = std::move(onConfirm)] {
        sheet->dismiss();
        onConfirm();
    });
    return sheet;
}

}  // namespace vantrel
