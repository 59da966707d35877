#include "UI/Toolbar/SheetCard.h"

#include "UI/ReadableBorderedButton.h"
#include "UI/Settings/ProminentButton.h"
#include "UI/ThemedLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vantrel {

SheetCard::SheetCard(const QString& title, const QString& actionTitle, QWidget* parent)
    : QWidget(parent),
      title_(title),
      column_(new QVBoxLayout(this)),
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
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch(1);
    buttons->addWidget(cancel_);
    buttons->addWidget(action_);
    column_->addSpacing(2);
    column_->addLayout(buttons);
    connect(cancel_, &QAbstractButton::clicked, this, &SheetCard::cancelled);
}

void SheetCard::addContent(QWidget* content)
{
    content->setParent(this);
    column_->insertWidget(column_->count() - 2, content);  // above the spacing and the buttons
}

QAbstractButton* SheetCard::actionButton() const { return action_; }
QAbstractButton* SheetCard::cancelButton() const { return cancel_; }

QSize SheetCard::sizeHint() const
{
    const int height = column_->hasHeightForWidth() ? column_->totalHeightForWidth(cardWidth)
                                                    : column_->totalSizeHint().height();
    return {cardWidth, height};
}

}  // namespace vantrel
