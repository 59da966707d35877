#include "UI/Inspector/InspectorPlaceholderState.h"

#include "UI/Icons/SymbolView.h"
#include "UI/ThemedLabel.h"
#include "UI/VTTheme.h"

#include <QVBoxLayout>

namespace vantrel {

InspectorPlaceholderState::InspectorPlaceholderState(Look look, const QString& title, const QString& message,
                                                     QWidget* parent)
    : QWidget(parent),
      title_(new ThemedLabel(title, 14, QFont::DemiBold,
                             look.mainTitleInk ? ThemedLabel::Ink::main : ThemedLabel::Ink::muted)),
      message_(new ThemedLabel(message, 12, QFont::Normal, ThemedLabel::Ink::muted))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addStretch(1);
    const double opacity = look.symbolOpacity;
    auto* symbol = new SymbolView(look.symbol, 40, [opacity] { return VTTheme::withOpacity(VTTheme::textMuted(), opacity); },
                                  QSize(48, 44));
    column->addWidget(symbol, 0, Qt::AlignHCenter);
    title_->setAlignment(Qt::AlignHCenter);
    title_->setAccessibleName(title);
    column->addWidget(title_);
    message_->setInkOpacity(look.messageOpacity);
    message_->setAlignment(Qt::AlignHCenter);
    message_->setWordWrap(true);
    column->addWidget(message_);
    column->addStretch(1);
}

QString InspectorPlaceholderState::title() const { return title_->text(); }

void InspectorPlaceholderState::setTitle(const QString& title)
{
    if (title_->text() == title) return;
    title_->setText(title);
    title_->setAccessibleName(title);
}

QString InspectorPlaceholderState::message() const { return message_->text(); }

}  // namespace vantrel
