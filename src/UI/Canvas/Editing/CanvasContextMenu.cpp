#include "UI/Canvas/Editing/CanvasContextMenu.h"

#include "UI/Canvas/CanvasScene.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Canvas/Editing/CanvasEditOperations.h"
#include "UI/Canvas/Editing/QuickAdd.h"
#include "UI/ThemedMenuPalette.h"
#include "UI/VTTheme.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace vantrel {

namespace {

const char* const destructiveProperty = "destructive";

// Draws the menu items marked destructive in red, as a destructive command
// reads on the desktop, and the divider as a line in the theme's muted ink
// with room above and below it: as the menu's first item (nothing
// selected) it would otherwise sit on the menu's own border, unseen.
// Everything else as the application's style does.
class DestructiveMenuStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    static constexpr int dividerHeight = 11;

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        QSize fitted = QProxyStyle::sizeFromContents(type, option, size, widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type == CT_MenuItem && item && item->menuItemType == QStyleOptionMenuItem::Separator)
            fitted.setHeight(std::max(fitted.height(), dividerHeight));
        return fitted;
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        const auto* menu = qobject_cast<const QMenu*>(widget);
        if (element == CE_MenuItem && item && item->menuItemType == QStyleOptionMenuItem::Separator) {
            const QRect row = item->rect;
            const int y = row.top() + row.height() / 2;
            painter->fillRect(QRect(row.left() + 8, y, std::max(0, row.width() - 16), 1),
                              VTTheme::withOpacity(VTTheme::textMuted(), 0.45));
            return;
        }
        if (element == CE_MenuItem && item && menu) {
            const QAction* action = menu->actionAt(item->rect.center());
            if (action && action->property(destructiveProperty).toBool()) {
                QStyleOptionMenuItem red = *item;
                const QColor destructive(255, 59, 48);
                for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
                    red.palette.setColor(role, destructive);
                // Red would not read on every theme's highlight: highlighted, it reads as every other item.
                QProxyStyle::drawControl(element, &red, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    static DestructiveMenuStyle* shared()
    {
        static auto* style = [] {
            auto* made = new DestructiveMenuStyle(QStyleFactory::create(QApplication::style()->name()));
            made->setParent(qApp);
            return made;
        }();
        return style;
    }
};

}  // namespace

CanvasContextMenu::CanvasContextMenu(CanvasScene& scene, CanvasEditOperations& operations)
    : QObject(&scene), scene_(scene), ops_(operations)
{
    scene_.installEventFilter(this);
}

QMenu* CanvasContextMenu::build()
{
    auto* menu = new QMenu(&scene_);
    menu->setStyle(DestructiveMenuStyle::shared());
    menu->setPalette(themedMenuPalette(menu->palette()));  // in the theme, like the windows around it
    // The divider stands above the add items also when nothing is selected,
    // where Qt would drop it as a leading separator.
    menu->setSeparatorsCollapsible(false);
    if (const auto selected = ops_.canvas().selectedNodeID()) {
        const NodeID id = *selected;
        QAction* remove = menu->addAction(QStringLiteral("Delete Node"), this, [this, id] { ops_.deleteNode(id); });
        remove->setObjectName(QStringLiteral("destructive"));
        remove->setProperty(destructiveProperty, true);
        menu->addAction(QStringLiteral("Set as Default"), this, [this] { ops_.storeSelectedAsDefault(); });
    }
    menu->addSeparator();
    const std::pair<const char*, NodeKind::Type> adds[] = {
        {"Add Trigger", NodeKind::Type::trigger},
        {"Add Action", NodeKind::Type::action},
        {"Add Delay", NodeKind::Type::delay},
        {"Add Label", NodeKind::Type::label},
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
