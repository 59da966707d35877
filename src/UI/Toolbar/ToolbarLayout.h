#pragma once

#include <QLayout>
#include <QList>
#include <QRect>

#include <cstddef>
#include <vector>

namespace vantrel {

// The main toolbar's rows: groups of controls that stay together, left to
// right, the last group at the right end of its row. As the width shrinks,
// controls first narrow towards their minimum sizes (names shorten with an
// ellipsis), then captions give way to symbols (CaptionedControl), then
// groups wrap onto further rows: fewer rows first, and at the same number of
// rows, captions first. No control gets less than its minimum size and none
// lies over another, at any width down to the widest group's.
class ToolbarLayout final : public QLayout {
public:
    explicit ToolbarLayout(QWidget* parent = nullptr);
    ~ToolbarLayout() override;

    // Starts a group: the controls added after it, up to the next group,
    // stay on one row. A divided group has a thin line before it where
    // another group precedes it on its row.
    void beginGroup(bool divided);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

    // As laid out last: whether captions show, on how many rows, and where
    // the dividing lines stand (in the parent widget's coordinates).
    bool showsCaptions() const { return captions_; }
    int rowCount() const { return rows_; }
    const QList<QRect>& dividers() const { return dividers_; }

private:
    struct Group {
        std::vector<QLayoutItem*> items;
        bool divided = false;
    };
    struct Plan {
        bool captions = true;
        std::vector<std::size_t> rowStarts;  // the first group of each row
    };

    Plan plan(int width) const;
    std::vector<std::size_t> wrap(int width, bool captions) const;
    std::vector<QLayoutItem*> shownItems(std::size_t group) const;
    int groupWidth(std::size_t group, bool captions) const;
    int gapBefore(std::size_t group) const;
    int rowHeight(std::size_t first, std::size_t end) const;
    std::size_t rowEnd(const Plan& plan, std::size_t row) const;
    int placeRow(const Plan& plan, std::size_t first, std::size_t end, const QRect& area, int top);

    std::vector<Group> groups_;
    bool captions_ = true;
    int rows_ = 1;
    QList<QRect> dividers_;
};

}  // namespace vantrel
