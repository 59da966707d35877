#include "Petal/Editor/LookShapeTile.h"

#include "Petal/Editor/PetalEditorStyle.h"
#include "Petal/Editor/PetalLookSettings.h"
#include "Petal/Editor/PetalThumbnailShape.h"
#include "UI/VTTheme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace vantrel {

namespace {

constexpr int inset = 8;
constexpr int spacing = 4;

}  // namespace

LookShapeTile::LookShapeTile(PetalShapeFamily family, QWidget* parent)
    : LookTile(QString::fromUtf8(PetalShapeFamilies::displayName(family)), QString::fromUtf8(PetalLookSettings::shapeDescription(family)),
               parent),
      family_(family)
{
    setAccessibleName(tr("%1 leaf shape").arg(name()));
    setAccessibleDescription(description());
}

int LookShapeTile::heightForWidth(int width) const
{
    return inset + thumbnailHeight + spacing + captionHeight(width - 2 * inset, 1) + inset;
}

void LookShapeTile::paintTile(QPainter& painter, const QRectF& rect)
{
    const QColor accent = VTTheme::accent();
    const QColor primary = VTTheme::textMain();
    if (isMarked())
        paintPlate(painter, rect, 12, VTTheme::withOpacity(accent, 0.16), accent, 1.5);
    else
        paintPlate(painter, rect, 12, VTTheme::withOpacity(primary, 0.05), VTTheme::withOpacity(primary, 0.12), 0.7);

    const QRectF content = rect.adjusted(inset, inset, -inset, -inset);
    const QRectF frame(content.left(), content.top(), content.width(), thumbnailHeight);

    // The thumbnail: a faint disc as high as the frame, the leaf filled in
    // the accent fading downwards, and a light outline.
    QPainterPath disc;
    disc.addEllipse(QRectF(frame.center().x() - frame.height() / 2, frame.top(), frame.height(), frame.height()));
    painter.fillPath(disc, VTTheme::withOpacity(primary, 0.035));
    const QPainterPath leaf = PetalThumbnailShape{family_}.path(frame);
    QLinearGradient fade(frame.topLeft(), frame.bottomLeft());
    fade.setColorAt(0, VTTheme::withOpacity(accent, 0.9));
    fade.setColorAt(1, VTTheme::withOpacity(accent, 0.35));
    painter.fillPath(leaf, fade);
    painter.strokePath(leaf, QPen(QColor(255, 255, 255, 128), 1));

    paintCaption(painter, QRectF(content.left(), frame.bottom() + spacing, content.width(), 0), 1);
}

}  // namespace vantrel
