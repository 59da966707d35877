#pragma once

#include "Core/GraphIdentifiers.h"
#include "UI/Canvas/Editing/ConnectionDrag.h"
#include "UI/Canvas/Editing/NodeDragSession.h"

#include <QObject>
#include <QPointF>

#include <functional>
#include <optional>

class QMouseEvent;

namespace vantrel {

class CanvasEditOperations;
class CanvasScene;

// What the left button does on the canvas, in the order a press is tested:
// on a port it drags a connection (from an output, or pulled off an input),
// on a card it selects (Shift toggles) or, once moved 5 points, drags the
// node or the selection, on a cable it selects the cable or, once moved 5
// points, lifts it off its target. A press on empty canvas is the scene's
// (a click clears the selection, the space bar pans); a click there also
// selects the cable whose middle is nearest. The cable click never follows
// a press that dragged, lifted or panned.
class CanvasPointerEditor : public QObject {
    Q_OBJECT

public:
    // `openMenu` is called for a Meta-click, the platform's control-click.
    CanvasPointerEditor(CanvasScene& scene, CanvasEditOperations& operations,
                        std::function<void(QPointF global)> openMenu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Target { none, output, input, card, cable, background };
    struct Press {
        Target target = Target::none;
        QPointF start;
        NodeID node;
        ConnectionID cable;
        bool shift = false;
        bool moved = false;
        bool panned = false;
        std::optional<NodeDragSession> drag;
        bool lifted = false;
    };

    bool press(QMouseEvent& event);
    void move(QMouseEvent& event);
    bool release(QMouseEvent& event);
    void clickCable(QPointF location, std::optional<ConnectionID> underPointer);

    CanvasScene& scene_;
    CanvasEditOperations& ops_;
    ConnectionDrag connections_;
    std::function<void(QPointF)> openMenu_;
    std::optional<Press> press_;
};

}  // namespace vantrel
