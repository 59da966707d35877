#include "UI/Icons/SymbolView.h"

#include "UI/Icons/SymbolIcon.h"

#include <QPainter>

namespace vantrel {

SymbolView::SymbolView(std::string symbol, double size, Ink ink, QSize frame, QWidget* parent)
    : QWidget(parent), symbol_(std::move(symbol)), size_(size), ink_(std::move(ink)), frame_(frame)
{
    setFixedSize(frame_);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SymbolView::setSymbol(std::string symbol)
{
    if (symbol == symbol_) return;
    symbol_ = std::move(symbol);
    update();
}

void SymbolView::paintEvent(QPaintEvent*)
{
    if (symbol_.empty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    SymbolIcon::paint(painter, QRectF(rect()), symbol_, ink_(), size_);
}

}  // namespace vantrel
