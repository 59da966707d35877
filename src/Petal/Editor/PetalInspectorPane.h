#pragma once

#include "Petal/Editor/PetalInspectorContext.h"

#include <QWidget>

#include <functional>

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
//
// The editor opens on the flower page, so the leaf page may come as a
// factory (`setLeafPageFactory`): it is built the first time a leaf is to be
// shown, or first asked for, not with the window.
class PetalInspectorPane : public QWidget {
    Q_OBJECT

public:
    explicit PetalInspectorPane(PetalEditorController& editor, QWidget* parent = nullptr);

    PetalFlowerPage* flowerPage() const { return flowerPage_; }
    // Takes the page; the one there before is deleted.
    void setLeafPage(QWidget* page);
    // The page is made by `make` when first needed; a page there before is deleted.
    void setLeafPageFactory(std::function<QWidget*()> make);
    // Builds the page from its factory if it has not been built yet.
    QWidget* leafPage();
    bool hasBuiltLeafPage() const { return leafPage_ != nullptr; }

    SegmentedPicker* pagePicker() const { return picker_; }
    QLabel* leafHint() const { return leafHint_; }
    QScrollArea* scrollArea() const { return scroll_; }
    bool showsPlaceholder() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void ensureLeafPage();

    PetalEditorController& editor_;
    QStackedLayout* stack_;
    ContentUnavailableView* placeholder_;
    SegmentedPicker* picker_;
    QScrollArea* scroll_;
    PetalFlowerPage* flowerPage_;
    QLabel* leafHint_;
    QWidget* leafPage_ = nullptr;
    std::function<QWidget*()> makeLeafPage_;
};

}  // namespace vantrel
