#pragma once

#include "Petal/Editor/LookTile.h"
#include "Petal/Models/PetalSurfaceStyle.h"

namespace vantrel {

// A "Surface style" tile: the skin's name over its description (at most two
// lines), on a faint plate that turns accent when marked.
class LookSurfaceTile : public LookTile {
    Q_OBJECT

public:
    explicit LookSurfaceTile(PetalSurfaceStyle surface, QWidget* parent = nullptr);

    PetalSurfaceStyle surface() const { return surface_; }

    int heightForWidth(int width) const override;

protected:
    void paintTile(QPainter& painter, const QRectF& rect) override;

private:
    PetalSurfaceStyle surface_;
};

}  // namespace vantrel
