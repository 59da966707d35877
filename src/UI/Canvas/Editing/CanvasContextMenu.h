#pragma once

#include <QObject>
#include <QPointF>

class QMenu;

namespace vantrel {

class CanvasEditOperations;
class CanvasScene;

// The canvas's context menu: "Delete Node" and "Set as Default" for the
// selected node (not the node under the pointer), then the items that add a
// trigger, action, delay or label at the secondary click, from the stored
// defaults.
class CanvasContextMenu : public QObject {
    Q_OBJECT

public:
    CanvasContextMenu(CanvasScene& scene, CanvasEditOperations& operations);

    // A new menu for the current selection; the caller owns it.
    QMenu* build();
    void open(QPointF globalPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CanvasScene& scene_;
    CanvasEditOperations& ops_;
};

}  // namespace vantrel
