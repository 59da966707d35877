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
    auto* sheet = new SheetOverlay(card, host);
    card->setFocus();
    auto close = [sheet] {
        sheet->hide();  // gone at once; deleted once the signal that closed it returns
        sheet->deleteLater();
    };
    connect(card, &SheetCard::cancelled, sheet, close);
    connect(sheet, &SheetOverlay::cancelRequested, sheet, close);
    connect(card, &PresetConfirmation::confirmed, sheet, [close, onConfirm = std::move(onConfirm)] {
        close();
        onConfirm();
    });
    return sheet;
}

}  // namespace vantrel
