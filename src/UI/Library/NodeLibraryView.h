#pragma once

#include "UI/Library/NodeTemplate.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QScrollArea;

namespace vantrel {

class ContentUnavailableView;
class GraphEngine;
class LibraryButton;
class LibrarySearchRow;
class PetalStore;
class WindowKeyMonitor;

// The node library beside a graph editor's canvas: a title row, a search
// field, five quick-add pills and the list of all node templates. Every pill
// and row appends its template's node to the engine's graph. Text in the
// search field narrows the list to the rows it matches (NodeLibrarySearch),
// with the quick-add pills put away, and says so when none does. The panel
// takes whatever size its owner gives it.
class NodeLibraryView : public QWidget {
    Q_OBJECT

public:
    // `onCollapse`, when given, adds a collapse button to the title row.
    // `petals` is where the show-Petal template finds its Petal (the
    // user's store by default).
    explicit NodeLibraryView(GraphEngine& engine, std::function<void()> onCollapse = {}, QWidget* parent = nullptr,
                             PetalStore* petals = nullptr);

    QLineEdit* searchField() const;
    // The button of a pill label ("Trigger") or row title ("MIDI Trigger").
    LibraryButton* button(const QString& text) const;
    // What says that no row matches the search.
    ContentUnavailableView* noMatchesView() const { return noMatches_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void addTemplate(NodeTemplate which);
    QWidget* buildScrollContent();
    LibraryButton* addRow(QWidget* parent, const QString& title, const QString& detail, NodeTemplate which);
    void search(const QString& text);

    struct ListedRow {
        LibraryButton* button;
        QString title;
        QString detail;
    };
    struct ListedSection {
        QString title;
        QLabel* heading;
        std::vector<ListedRow> rows;
    };

    GraphEngine& engine_;
    PetalStore* petals_;
    LibrarySearchRow* search_ = nullptr;
    WindowKeyMonitor* keys_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    // Shown only while the search field is empty: the quick-add block and
    // the caption over the whole list.
    std::vector<QWidget*> unfiltered_;
    std::vector<ListedSection> sections_;
    ContentUnavailableView* noMatches_ = nullptr;
};

}  // namespace vantrel
