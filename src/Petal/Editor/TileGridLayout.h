#pragma once

#include <QLayout>
#include <QList>

namespace vantrel {

// Lays tiles out in rows of equal columns across the whole width: as many
// columns as fit at `minimumColumnWidth` each (or a fixed number), `spacing`
// apart both ways. Each row is as tall as its tallest tile at the column
// width, and every tile of the row takes that height, so tiles line up.
class TileGridLayout : public QLayout {
public:
    // `columns` 0: as many as fit.
    TileGridLayout(int minimumColumnWidth, int spacing, int columns = 0, QWidget* parent = nullptr);
    ~TileGridLayout() override;

    // The columns a width holds.
    int columnCount(int width) const;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override { return static_cast<int>(items_.size()); }

    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in `rect` (when `place`) and answers the height used.
    int arrange(const QRect& rect, bool place) const;

    int minimumColumnWidth_;
    int spacing_;
    int columns_;
    QList<QLayoutItem*> items_;
};

}  // namespace vantrel
