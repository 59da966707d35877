#include "UI/Toolbar/GraphPresetRow.h"

#include "Core/CountedNoun.h"
#include "UI/Icons/SymbolIcon.h"
#include "UI/Toolbar/PresetDates.h"
#include "UI/Toolbar/PresetListModel.h"
#include "UI/VTTheme.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace vantrel {

namespace {

constexpr int rowHeight = 46;
constexpr double inset = 10;
constexpr double symbolWidth = 18;
constexpr double spacing = 10;

QFont nameFont() { return VTTheme::systemFont(13, QFont::Medium); }
QFont captionFont() { return VTTheme::systemFont(11); }
QFont dateFont() { return VTTheme::systemFont(10); }

}  // namespace

QString GraphPresetRow::figures(const GraphPresetInfo& preset)
{
    const auto counted = [](int count, const char* one, const char* many) {
        return QString::fromStdString(countedNoun(static_cast<std::size_t>(std::max(count, 0)), one, many));
    };
    return counted(preset.nodeCount, "node", "nodes") + QStringLiteral(" · ")
           + counted(preset.connectionCount, "connection", "connections");
}

QSize GraphPresetRow::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {option.rect.width(), rowHeight};
}

void GraphPresetRow::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* model = qobject_cast<const PresetListModel*>(index.model());
    if (!model) return;
    const PresetListModel::Row& row = model->rowAt(index.row());
    const GraphPresetInfo& preset = row.preset;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(option.rect).adjusted(6, 2, -6, -2);
    QPainterPath shape;
    shape.addRoundedRect(card, 8, 8);
    if (option.state & QStyle::State_Selected) {
        painter->fillPath(shape, VTTheme::withOpacity(VTTheme::accent(), 0.28));
        painter->strokePath(shape, QPen(VTTheme::withOpacity(VTTheme::accent(), 0.55), 1));
    } else if (option.state & QStyle::State_MouseOver) {
        painter->fillPath(shape, VTTheme::withOpacity(VTTheme::textMain(), 0.05));
    }

    const QRectF inner = card.adjusted(inset, 0, -inset, 0);
    SymbolIcon::paint(*painter, QRectF(inner.left(), inner.top(), symbolWidth, inner.height()),
                      row.active ? "checkmark.circle.fill" : "square.stack.3d.up",
                      row.active ? VTTheme::accent() : VTTheme::textMuted(), 16);

    // The name with the day on its right, the figures under both.
    const double textLeft = inner.left() + symbolWidth + spacing;
    const double textWidth = inner.right() - textLeft;
    const double nameHeight = QFontMetricsF(nameFont()).height();
    const double captionHeight = QFontMetricsF(captionFont()).height();
    const double top = inner.center().y() - (nameHeight + 3 + captionHeight) / 2;
    const QRectF nameLine(textLeft, top, textWidth, nameHeight);

    const QString day = PresetDates::dateOnly(preset.modifiedDate);
    const double dayWidth = QFontMetricsF(dateFont()).horizontalAdvance(day);
    painter->setFont(dateFont());
    painter->setPen(VTTheme::textMuted());
    painter->drawText(nameLine, Qt::AlignRight | Qt::AlignVCenter, day);

    const double nameWidth = textWidth - dayWidth - spacing;
    painter->setFont(nameFont());
    painter->setPen(VTTheme::textMain());
    painter->drawText(QRectF(textLeft, top, nameWidth, nameHeight), Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetricsF(nameFont()).elidedText(preset.name, Qt::ElideRight, nameWidth));
    painter->setFont(captionFont());
    painter->setPen(VTTheme::textMuted());
    painter->drawText(QRectF(textLeft, top + nameHeight + 3, textWidth, captionHeight),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetricsF(captionFont()).elidedText(figures(preset), Qt::ElideRight, textWidth));
    painter->restore();
}

}  // namespace vantrel
