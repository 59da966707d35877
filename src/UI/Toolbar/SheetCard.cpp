#include "UI/Toolbar/SheetCard.h"

#include "UI/ReadableBorderedButton.h"
#include "UI/Settings/ProminentButton.h"
#include "UI/ThemedLabel.h"
#include "UI/Toolbar/SheetOverlay.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vantrel {

SheetCard::SheetCard(const QString& title, const QString& actionTitle, QWidget* parent)
    : QWidget(parent),
      title_(title),
      column_(new QVBoxLayout(this)),
      buttons_(new QHBoxLayout),
      action_(new ProminentButton(actionTitle, this)),
      cancel_(new ReadableBorderedButton(QStringLiteral("Cancel"), this))
{
    setObjectName(title);
    column_->setContentsMargins(20, 20, 20, 20);
    column_->setSpacing(14);
    // A title longer than the card's width goes on to a second line.
    heading_ = new ThemedLabel(title, 15, QFont::DemiBold, ThemedLabel::Ink::main, this);
    heading_->setWordWrap(true);
    column_->addWidget(heading_);
    buttons_->setSpacing(10);
    buttons_->addStretch(1);
    buttons_->addWidget(cancel_);
    buttons_->addWidget(action_);
    column_->addSpacing(2);
    column_->addLayout(buttons_);
    connect(cancel_, &QAbstractButton::clicked, this, &SheetCard::cancelled);
}

SheetOverlay* SheetCard::present(SheetCard* card, QWidget* host)
{
    auto* sheet = new SheetOverlay(card, host);
    card->setFocus();
    connect(card, &SheetCard::cancelled, sheet, &SheetOverlay::dismiss);
    connect(sheet, &SheetOverlay::cancelRequested, sheet, &SheetOverlay::dismiss);
    return sheet;
}

void SheetCard::addContent(QWidget* content)
{
    content->setParent(this);
    column_->insertWidget(column_->count() - 2, content);  // above the spacing and the buttons
}

QAbstractButton* SheetCard::addButton(const QString& title)
{
    auto* button = new ReadableBorderedButton(title, this);
    buttons_->insertWidget(buttons_->indexOf(action_), button);
    return button;
}

QAbstractButton* SheetCard::actionButton() const { return action_; }
QAbstractButton* SheetCard::cancelButton() const { return cancel_; }

QSize SheetCard::sizeHint() const
{
    const int height = column_->hasHeightForWidth() ? column_->totalHeightForWidth(width_)
                                                    : column_->totalSizeHint().height();
    return {width_, height};
}

}  // namespace vantrel
