#pragma once

#include <QList>
#include <QWidget>

#include <functional>

namespace vantrel {

class LookTile;

// A grid of preset tiles (shapes, surfaces, themes or schemes) in equal
// columns across the section's width.
class LookTileGrid : public QWidget {
    Q_OBJECT

public:
    // `columns` 0: as many columns of at least `minimumColumnWidth` as fit.
    LookTileGrid(int minimumColumnWidth, int columns = 0, QWidget* parent = nullptr);

    // Takes the tile; a click on it runs `action`.
    void addTile(LookTile* tile, std::function<void()> action);
    // Removes and deletes every tile.
    void clear();
    const QList<LookTile*>& tiles() const { return tiles_; }

private:
    QList<LookTile*> tiles_;
};

}  // namespace vantrel
