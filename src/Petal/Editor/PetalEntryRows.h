#pragma once

#include "Core/Uuid.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

namespace vantrel {

// The rows of a leaf's entry list: each entry's symbol, name and one-line
// summary, with a check mark on the selected one. A click selects a row;
// dragging a row onto another place asks to move it there (positions count
// the rows shown); a row's context menu offers "Delete".
class PetalEntryRows : public QWidget {
    Q_OBJECT

public:
    struct Row {
        Uuid id;
        std::string symbolName;  // "circle" when the entry has none
        QString name;
        QString summary;
    };
    static constexpr int rowHeight = 46;
    static constexpr int inset = 4;

    explicit PetalEntryRows(QWidget* parent = nullptr);

    void showRows(std::vector<Row> rows, std::optional<Uuid> checked);
    const std::vector<Row>& rows() const { return rows_; }
    const std::optional<Uuid>& checked() const { return checked_; }
    QRect rowRect(int index) const;

    QSize sizeHint() const override;

signals:
    void rowClicked(const vantrel::Uuid& entry);
    void moveRequested(int source, int destination);
    void deleteRequested(const vantrel::Uuid& entry);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int rowAt(QPoint point) const;
    // The gap a dragged row would go into: 0 before the first row, the row
    // count after the last.
    int gapAt(QPoint point) const;

    std::vector<Row> rows_;
    std::optional<Uuid> checked_;
    int hovered_ = -1;
    int pressed_ = -1;
    QPoint pressPoint_;
    bool dragging_ = false;
    int dropGap_ = -1;
};

}  // namespace vantrel
