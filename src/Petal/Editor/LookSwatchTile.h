#pragma once

#include "Petal/Editor/LookTile.h"

#include <QColor>

namespace vantrel {

// A theme or colour-scheme tile: a swatch (a base colour, an inner panel of
// a second colour, a ring) over the name, centred on at most two lines; the
// tile is backed in the accent while marked, and the ring then takes the
// accent and doubles its width.
class LookSwatchTile : public LookTile {
    Q_OBJECT

public:
    static constexpr int swatchHeight = 52;

    struct Colors {
        QColor base;
        QColor inner;
        QColor ring;  // while not marked
    };

    LookSwatchTile(const QString& name, Colors colors, QWidget* parent = nullptr);

    const Colors& colors() const { return colors_; }

    int heightForWidth(int width) const override;

protected:
    void paintTile(QPainter& painter, const QRectF& rect) override;
    int preferredWidth() const override { return 88; }

private:
    Colors colors_;
};

}  // namespace vantrel
