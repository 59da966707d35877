#pragma once

#include "UI/Library/NodeTemplate.h"

#include <QWidget>

#include <functional>

class QLineEdit;

namespace vantrel {

class GraphEngine;
class LibraryButton;
class LibrarySearchRow;
class PetalStore;
class WindowKeyMonitor;

// The node library beside a graph editor's canvas: a title row, a search
// field, five quick-add pills and the list of all node templates. Every pill
// and row appends its template's node to the engine's graph. The panel takes
// whatever size its owner gives it.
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void addTemplate(NodeTemplate which);
    QWidget* buildScrollContent();
    LibraryButton* addRow(QWidget* parent, const QString& title, const QString& detail, NodeTemplate which);

    GraphEngine& engine_;
    PetalStore* petals_;
    LibrarySearchRow* search_ = nullptr;
    WindowKeyMonitor* keys_ = nullptr;
};

}  // namespace vantrel
