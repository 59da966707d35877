#pragma once

#include "Petal/Editor/LookTile.h"
#include "Petal/Models/PetalShapeFamily.h"

namespace vantrel {

// A "Leaf shape" tile: the family's thumbnail over its name and a one-line
// description, on a faint plate that turns accent when marked.
class LookShapeTile : public LookTile {
    Q_OBJECT

public:
    static constexpr int thumbnailHeight = 58;

    explicit LookShapeTile(PetalShapeFamily family, QWidget* parent = nullptr);

    PetalShapeFamily family() const { return family_; }

    int heightForWidth(int width) const override;

protected:
    void paintTile(QPainter& painter, const QRectF& rect) override;

private:
    PetalShapeFamily family_;
};

}  // namespace vantrel
