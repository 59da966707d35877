#include "Petal/Editor/LookSurfaceTile.h"

#include "Petal/Editor/PetalEditorStyle.h"
#include "UI/VTTheme.h"

#include <QPainter>

namespace vantrel {

namespace {

constexpr int inset = 8;

}  // namespace

LookSurfaceTile::LookSurfaceTile(PetalSurfaceStyle surface, QWidget* parent)
    : LookTile(QString::fromUtf8(PetalSurfaceStyles::displayName(surface)), QString::fromUtf8(PetalSurfaceStyles::helpText(surface)),
               parent),
      surface_(surface)
{
}

int LookSurfaceTile::heightForWidth(int width) const
{
    return inset + captionHeight(width - 2 * inset, 2) + inset;
}

void LookSurfaceTile::paintTile(QPainter& painter, const QRectF& rect)
{
    const QColor accent = VTTheme::accent();
    if (isMarked())
        paintPlate(painter, rect, 10, VTTheme::withOpacity(accent, 0.16), accent, 1.5);
    else
        paintPlate(painter, rect, 10, VTTheme::withOpacity(VTTheme::textMain(), 0.05), Qt::transparent, 0);

    paintCaption(painter, rect.adjusted(inset, inset, -inset, -inset), 2);
}

}  // namespace vantrel
