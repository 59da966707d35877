#include "Petal/Editor/LookSwatchTile.h"

#include "Petal/Editor/PetalEditorStyle.h"
#include "UI/VTTheme.h"

#include <QPainter>

namespace vantrel {

namespace {

constexpr int inset = 6;
constexpr int spacing = 6;

}  // namespace

LookSwatchTile::LookSwatchTile(const QString& name, Colors colors, QWidget* parent)
    : LookTile(name, QString(), parent), colors_(std::move(colors))
{
}

int LookSwatchTile::heightForWidth(int width) const
{
    return inset + swatchHeight + spacing +
           textHeight(name(), semibold(PetalEditorStyle::caption2()), width - 2 * inset, 2) + inset;
}

void LookSwatchTile::paintTile(QPainter& painter, const QRectF& rect)
{
    const QColor accent = VTTheme::accent();
    if (isMarked()) paintPlate(painter, rect, 12, VTTheme::withOpacity(accent, 0.12), Qt::transparent, 0);

    const QRectF content = rect.adjusted(inset, inset, -inset, -inset);
    const QRectF swatch(content.left(), content.top(), content.width(), swatchHeight);
    paintPlate(painter, swatch, 10, colors_.base, Qt::transparent, 0);
    paintPlate(painter, swatch.adjusted(10, 10, -10, -10), 10, VTTheme::withOpacity(colors_.inner, 0.85),
               Qt::transparent, 0);
    paintPlate(painter, swatch, 10, Qt::transparent, isMarked() ? accent : colors_.ring, isMarked() ? 2 : 1);

    const QRectF label(content.left(), swatch.bottom() + spacing, content.width(),
                       content.bottom() - swatch.bottom() - spacing);
    paintText(painter, label, name(), semibold(PetalEditorStyle::caption2()), VTTheme::textMain(), 2, Qt::AlignHCenter);
}

}  // namespace vantrel
