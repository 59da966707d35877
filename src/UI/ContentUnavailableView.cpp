#include "UI/ContentUnavailableView.h"

#include "UI/Icons/SymbolIcon.h"
#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QPainter>

#include <algorithm>

namespace vantrel {

namespace {

constexpr double symbolSize = 40;
constexpr int textFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

QFont titleFont() { return VTTheme::systemFont(15, QFont::DemiBold); }
QFont descriptionFont() { return VTTheme::systemFont(12); }

}  // namespace

ContentUnavailableView::ContentUnavailableView(std::string symbol, const QString& title, const QString& description,
                                               QWidget* parent)
    : QWidget(parent), symbol_(std::move(symbol)), title_(title), description_(description)
{
    observeTheme(this);
}

void ContentUnavailableView::setAction(QWidget* action)
{
    delete action_;
    action_ = action;
    action_->setParent(this);
    action_->show();
    action_->resize(action_->sizeHint());
    action_->move(layoutBlock().action);
}

ContentUnavailableView::Block ContentUnavailableView::layoutBlock() const
{
    const double textWidth = std::clamp(width() - 40.0, 80.0, 320.0);
    const auto heightOf = [textWidth](const QFont& font, const QString& text) {
        return QFontMetricsF(font).boundingRect(QRectF(0, 0, textWidth, 1000), textFlags, text).height();
    };
    const double titleHeight = heightOf(titleFont(), title_);
    const double descriptionHeight = description_.isEmpty() ? 0 : heightOf(descriptionFont(), description_);
    const QSize action = action_ ? action_->sizeHint() : QSize();
    const double total = symbolSize + 12 + titleHeight + 6 + descriptionHeight + (action_ ? 16 + action.height() : 0);

    const double left = (width() - textWidth) / 2;
    double y = std::max(0.0, (height() - total) / 2);
    Block block;
    block.symbol = QRectF((width() - symbolSize) / 2, y, symbolSize, symbolSize);
    y += symbolSize + 12;
    block.title = QRectF(left, y, textWidth, titleHeight);
    y += titleHeight + 6;
    block.description = QRectF(left, y, textWidth, descriptionHeight);
    y += descriptionHeight + 16;
    block.action = QPoint(static_cast<int>((width() - action.width()) / 2), static_cast<int>(y));
    return block;
}

void ContentUnavailableView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Block block = layoutBlock();
    SymbolIcon::paint(painter, block.symbol, symbol_, VTTheme::withOpacity(VTTheme::textMuted(), 0.7), symbolSize);
    painter.setPen(VTTheme::textMain());
    painter.setFont(titleFont());
    painter.drawText(block.title, textFlags, title_);
    painter.setPen(VTTheme::textMuted());
    painter.setFont(descriptionFont());
    painter.drawText(block.description, textFlags, description_);
}

void ContentUnavailableView::resizeEvent(QResizeEvent*)
{
    if (action_) action_->move(layoutBlock().action);
}

}  // namespace vantrel
