#pragma once

#include "UI/Inspector/InspectorSection.h"

#include <QWidget>

#include <functional>
#include <vector>

class QVariantAnimation;

namespace vantrel {

class InspectorSectionView;
class ReorderableSection;

// The inspector's section cards in their current order, one below the other
// (16 apart, inset 16 left and right and 12 at top and bottom), each of
// which can be dragged to another place. The stack places the cards itself:
// cards glide to a new place, and the dragged card follows the pointer.
// It also draws the cards' shadows, which fall outside the cards.
class InspectorSectionStack : public QWidget {
    Q_OBJECT

public:
    static constexpr int spacing = 16;
    static constexpr int sideInset = 16;
    static constexpr int endInset = 12;

    // `onMove(from, to)` receives every move that a drag asks for.
    explicit InspectorSectionStack(std::function<void(int from, int to)> onMove, QWidget* parent = nullptr);

    // Adds a card below the others.
    void addCard(InspectorSectionView* card);
    InspectorSectionView* card(InspectorSection section) const;
    ReorderableSection* reorder(InspectorSection section) const;

    const std::vector<InspectorSection>& order() const { return order_; }
    // Puts the cards in this order (every card once); they glide there.
    void setOrder(std::vector<InspectorSection> order);

    // Where a card rests in the current order, in the stack's coordinates.
    int restingY(InspectorSection section) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Slot {
        InspectorSectionView* card;
        ReorderableSection* reorder;
        QVariantAnimation* glide;
        int dragStartTop = 0;
        bool lifted = false;
    };

    Slot* slot(InspectorSection section);
    const Slot* slot(InspectorSection section) const;
    int cardHeight(const InspectorSectionView* card, int width) const;
    int cardWidth() const { return std::max(0, width() - 2 * sideInset); }
    // Places every card: at rest (gliding there when `animate`), or under
    // the pointer while dragged.
    void placeCards(bool animate);
    void dragChanged(Slot& slot);

    std::function<void(int, int)> onMove_;
    std::vector<Slot> slots_;
    std::vector<InspectorSection> order_;
};

}  // namespace vantrel
