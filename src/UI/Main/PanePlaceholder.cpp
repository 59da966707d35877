#include "UI/Main/PanePlaceholder.h"

#include "UI/Toolbar/SymbolButton.h"
#include "UI/VTTheme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace vantrel {

PanePlaceholder::PanePlaceholder(const QString& title, std::string collapseIcon, QWidget* parent)
    : QWidget(parent), title_(title)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 10, 12);
    auto* header = new QHBoxLayout;
    header->addStretch(1);
    auto* collapse = new SymbolButton(std::move(collapseIcon), 13, this);
    collapse->setAccessibleName(QStringLiteral("Collapse ") + title);
    header->addWidget(collapse);
    column->addLayout(header);
    column->addStretch(1);
    connect(collapse, &QAbstractButton::clicked, this, &PanePlaceholder::collapseRequested);
}

void PanePlaceholder::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), VTTheme::panel());
    painter.setFont(VTTheme::fontHeader());
    painter.setPen(VTTheme::textMain());
    painter.drawText(QRectF(14, 12, width() - 50, 24), Qt::AlignLeft | Qt::AlignVCenter, title_);
}

}  // namespace vantrel
