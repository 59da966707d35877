#pragma once

#include "Petal/Editor/PetalInspectorContext.h"

#include <QWidget>

class QLabel;
class QScrollArea;
class QStackedLayout;

namespace vantrel {

class ContentUnavailableView;
class PetalEditorController;
class PetalFlowerPage;
class SegmentedPicker;

// The editor's right-hand column: "Select a Petal" without a draft, else
// the "Editing" switch between the "Flower" page and the "Selected Leaf"
// page over a scrolling column.
//
// Pages plug in: the flower page takes sections at their slots
// (`flowerPage()->addSection`), and `setLeafPage` installs the page that
// edits the selected leaf. Both read and edit through the controller
// (`selectedLeaf()`, `draft()`, the draft contract) and refresh themselves
// from its signals; the pane only decides which page shows. While no leaf
// can be shown the leaf page gives way to a hint.
class PetalInspectorPane : public QWidget {
    Q_OBJECT

public:
    explicit PetalInspectorPane(PetalEditorController& editor, QWidget* parent = nullptr);

    PetalFlowerPage* flowerPage() const { return flowerPage_; }
    // Takes the page; the one there before is deleted.
    void setLeafPage(QWidget* page);
    QWidget* leafPage() const { return leafPage_; }

    SegmentedPicker* pagePicker() const { return picker_; }
    QLabel* leafHint() const { return leafHint_; }
    QScrollArea* scrollArea() const { return scroll_; }
    bool showsPlaceholder() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    PetalEditorController& editor_;
    QStackedLayout* stack_;
    ContentUnavailableView* placeholder_;
    SegmentedPicker* picker_;
    QScrollArea* scroll_;
    PetalFlowerPage* flowerPage_;
    QLabel* leafHint_;
    QWidget* leafPage_ = nullptr;
};

}  // namespace vantrel
