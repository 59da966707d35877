#include "UI/Main/PermissionGuideSheet.h"

#include "UI/NoticeBoard.h"
#include "UI/Settings/ProminentButton.h"
#include "UI/ThemedLabel.h"
#include "UI/Toolbar/SheetOverlay.h"

#include <QPointer>

namespace vantrel {

const QString PermissionGuideSheet::guideTitle = QStringLiteral("Sending Input Needs XTEST");
const QString PermissionGuideSheet::guideMessage = QStringLiteral(
    "Vantrel sends keystrokes and mouse clicks to other applications through the X server's XTEST "
    "extension, and this session offers none.\n\n"
    "To enable this:\n"
    "1. Log in to an X11 session (not Wayland)\n"
    "2. Make sure the X server offers the XTEST extension\n\n"
    "Open Help explains both steps. After changing this, restart Vantrel.");
const QString PermissionGuideSheet::stillUnavailable =
    QStringLiteral("Checked again: sending input is still unavailable.");
const QString PermissionGuideSheet::worksTitle = QStringLiteral("Sending Input Works");
const QString PermissionGuideSheet::worksMessage =
    QStringLiteral("Vantrel can now send keystrokes and mouse clicks to other applications.");

namespace {

ThemedLabel* wrapped(const QString& text, ThemedLabel::Ink ink)
{
    auto* label = new ThemedLabel(text, 12, QFont::Normal, ink);
    label->setWordWrap(true);
    return label;
}

// A card that says one thing, with one button.
class MessageCard : public SheetCard {
public:
    MessageCard(const QString& title, const QString& message, const QString& actionTitle)
        : SheetCard(title, actionTitle)
    {
        addContent(wrapped(message, ThemedLabel::Ink::muted));
        cancelButton()->hide();
        setFocusProxy(actionButton());
    }
};

}  // namespace

PermissionGuideSheet::PermissionGuideSheet(QWidget* parent)
    : SheetCard(guideTitle, QStringLiteral("Open Help"), parent), status_(wrapped(stillUnavailable, ThemedLabel::Ink::main))
{
    addContent(wrapped(guideMessage, ThemedLabel::Ink::muted));
    addContent(status_);
    status_->setObjectName(QStringLiteral("guideStatus"));
    status_->hide();
    cancelButton()->setText(QStringLiteral("Close"));
    checkAgain_ = addButton(QStringLiteral("Check Again"));
    connect(action(), &QAbstractButton::clicked, this, &PermissionGuideSheet::openHelpRequested);
    connect(checkAgain_, &QAbstractButton::clicked, this, &PermissionGuideSheet::checkAgainRequested);
    // Return opens the help, as the guide's first offer.
    setFocusProxy(action());
}

SheetOverlay* PermissionGuideSheet::ask(QWidget* host, PermissionActions actions, std::function<void()> probeAgain)
{
    auto* card = new PermissionGuideSheet;
    SheetOverlay* sheet = present(card, host);
    QPointer<QWidget> window = host;
    connect(card, &PermissionGuideSheet::openHelpRequested, sheet, [sheet, window, open = actions.openHelp] {
        sheet->dismiss();
        const std::optional<QString> failure = open ? open(PermissionHelpTopic::sendingInput) : std::nullopt;
        if (failure && window) NoticeBoard::post(window, helpPageFailedMessage, *failure);
    });
    connect(card, &PermissionGuideSheet::checkAgainRequested, sheet,
            [card, sheet, window, check = actions.checkSendingInput, probeAgain = std::move(probeAgain)] {
                const bool works = check && check();
                if (probeAgain) probeAgain();
                if (!works) {
                    card->status_->show();
                    sheet->placeCard();  // the card grows by the line
                    return;
                }
                sheet->dismiss();
                if (window) confirmWorks(window);
            });
    return sheet;
}

SheetOverlay* PermissionGuideSheet::confirmWorks(QWidget* host)
{
    auto* card = new MessageCard(worksTitle, worksMessage, QStringLiteral("OK"));
    SheetOverlay* sheet = present(card, host);
    connect(card->actionButton(), &QAbstractButton::clicked, sheet, &SheetOverlay::dismiss);
    return sheet;
}

}  // namespace vantrel
