#include "UI/Canvas/Editing/CanvasContextMenu.h"

#include "UI/Canvas/CanvasScene.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Canvas/Editing/CanvasEditOperations.h"
#include "UI/Canvas/Editing/QuickAdd.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace vantrel {

CanvasContextMenu::CanvasContextMenu(CanvasScene& scene, CanvasEditOperations& operations)
    : QObject(&scene), scene_(scene), ops_(operations)
{
    scene_.installEventFilter(this);
}

QMenu* CanvasContextMenu::build()
{
    auto* menu = new QMenu(&scene_);
    if (const auto selected = ops_.canvas().selectedNodeID()) {
        const NodeID id = *selected;
        QAction* remove = menu->addAction(QStringLiteral("Delete Node"), this, [this, id] { ops_.deleteNode(id); });
        remove->setObjectName(QStringLiteral("destructive"));
        menu->addAction(QStringLiteral("Set as Default"), this, [this] { ops_.storeSelectedAsDefault(); });
    }
    menu->addSeparator();
    const std::pair<const char*, NodeKind::Type> adds[] = {
        {"Add Trigger\u2026", NodeKind::Type::trigger},
        {"Add Action\u2026", NodeKind::Type::action},
        {"Add Delay\u2026", NodeKind::Type::delay},
        {"Add Label\u2026", NodeKind::Type::label},
    };
    for (const auto& [text, type] : adds) {
        menu->addAction(QString::fromUtf8(text), this, [this, type = type] {
            const CanvasState& canvas = ops_.canvas();
            std::optional<Point> clicked;
            if (const auto& at = canvas.lastContextMenuLocation()) clicked = Point{at->x(), at->y()};
            const Point view = QuickAdd::menuViewPoint(type, clicked, scene_.width(), scene_.height());
            ops_.addDefault(type, canvas.inverseTransform(QPointF(view.x, view.y)));
        });
    }
    return menu;
}

void CanvasContextMenu::open(QPointF globalPosition)
{
    QMenu* menu = build();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition.toPoint());
}

bool CanvasContextMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &scene_ || event->type() != QEvent::ContextMenu) return false;
    open(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
}

}  // namespace vantrel
