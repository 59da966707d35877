#include "UI/Library/LibrarySearchRow.h"

#include "UI/Library/LibraryPalette.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

namespace vantrel {

LibrarySearchRow::LibrarySearchRow(QWidget* parent) : QWidget(parent), field_(new QLineEdit(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setSpacing(6);
    auto* glass = new QLabel(QStringLiteral("\u2315"), this);  // a magnifying glass
    glass->setObjectName(QStringLiteral("searchGlyph"));
    layout->addWidget(glass);
    field_->setObjectName(QStringLiteral("searchField"));
    field_->setPlaceholderText(QStringLiteral("Search nodes\u2026"));
    field_->setFrame(false);
    field_->setFont(LibraryPalette::body());
    field_->installEventFilter(this);
    layout->addWidget(field_, 1);

    const auto restyle = [this, glass] {
        using namespace LibraryPalette;
        const auto& c = colors();
        glass->setStyleSheet(QStringLiteral("color: %1; font-size: 11px;").arg(color(c.textMuted).name(QColor::HexArgb)));
        field_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: %1; }")
                                  .arg(color(c.textMain).name(QColor::HexArgb)));
        update();
    };
    restyle();
    connect(&ThemeManager::shared(), &ThemeManager::currentThemeChanged, this, restyle);
}

bool LibrarySearchRow::fieldHasFocus() const { return field_->hasFocus(); }

bool LibrarySearchRow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == field_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) update();
    return QWidget::eventFilter(watched, event);
}

void LibrarySearchRow::paintEvent(QPaintEvent*)
{
    using namespace LibraryPalette;
    const auto& c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(r, 8, 8);
    QLinearGradient fill(r.topLeft(), r.bottomRight());
    fill.setColorAt(0, color(c.panel));
    fill.setColorAt(1, color(c.panelSoft));
    painter.fillPath(shape, fill);
    QLinearGradient sheen(r.topLeft(), r.bottomRight());
    sheen.setColorAt(0, color(c.accent, 0.06));
    sheen.setColorAt(0.5, Qt::transparent);
    sheen.setColorAt(1, color(c.accent, 0.03));
    painter.fillPath(shape, sheen);
    if (field_->hasFocus()) {
        painter.setPen(QPen(color(c.accent, 0.5), 1));
        painter.drawPath(shape);
    }
}

}  // namespace vantrel
