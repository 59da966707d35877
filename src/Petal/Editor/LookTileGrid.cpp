#include "Petal/Editor/LookTileGrid.h"

#include "Petal/Editor/LookTile.h"
#include "Petal/Editor/TileGridLayout.h"

namespace vantrel {

LookTileGrid::LookTileGrid(int minimumColumnWidth, int columns, QWidget* parent) : QWidget(parent)
{
    new TileGridLayout(minimumColumnWidth, 8, columns, this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void LookTileGrid::addTile(LookTile* tile, std::function<void()> action)
{
    connect(tile, &QAbstractButton::clicked, tile, std::move(action));
    tiles_.append(tile);
    layout()->addWidget(tile);
}

void LookTileGrid::clear()
{
    for (LookTile* tile : tiles_) delete tile;
    tiles_.clear();
}

}  // namespace vantrel
