#include "Petal/Editor/ContentUnavailableView.h"

#include "UI/Icons/SymbolIcon.h"
#include "UI/VTTheme.h"

#include <QPainter>

namespace vantrel {

ContentUnavailableView::ContentUnavailableView(const QString& title, std::string symbol, QWidget* parent)
    : QWidget(parent), title_(title), symbol_(std::move(symbol))
{
    setObjectName(title);
    setMinimumHeight(120);
}

void ContentUnavailableView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    SymbolIcon::paint(painter, QRectF(centre.x() - 32, centre.y() - 60, 64, 64), symbol_,
                      VTTheme::withOpacity(VTTheme::textMuted(), 0.8), 44);
    painter.setPen(VTTheme::textMain());
    painter.setFont(VTTheme::systemFont(17, QFont::Bold));
    painter.drawText(QRectF(0, centre.y() + 10, width(), 28), Qt::AlignHCenter | Qt::AlignTop, title_);
}

}  // namespace vantrel
