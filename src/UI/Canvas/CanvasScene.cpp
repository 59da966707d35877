#include "UI/Canvas/CanvasScene.h"

#include "Engine/GraphEngine.h"
#include "Platform/KeyNames.h"
#include "UI/Canvas/CanvasLook.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Canvas/FitAllTrigger.h"
#include "UI/Canvas/NodeCardPainter.h"
#include "UI/Canvas/PortGeometry.h"
#include "UI/Canvas/ScrollZoomCatcher.h"
#include "UI/Theme/ThemeManager.h"

#include <QApplication>
#include <QCursor>
#include <QEasingCurve>
#include <QLineEdit>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <functional>

namespace vantrel {

namespace {

// Reports where a secondary click happened over one view, before any widget
// sees it, and lets the click go on so that the canvas's context menu still
// opens. Secondary: the right button, any button but the left, or the left
// button with Meta (the platform's stand-in for a control-click).
class ContextClickCatcher : public QObject {
public:
    ContextClickCatcher(QWidget* view, std::function<void(QPointF)> onContextClick)
        : view_(view), onContextClick_(std::move(onContextClick))
    {
        if (qApp) qApp->installEventFilter(this);
    }
    ~ContextClickCatcher() override
    {
        if (qApp) qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress) return false;
        QWidget* view = view_.data();
        auto* target = qobject_cast<QWidget*>(watched);
        if (!view || !target || !view->isVisible() || target->window() != view->window()) return false;
        auto* press = static_cast<QMouseEvent*>(event);
        const bool secondary = press->button() != Qt::LeftButton ||
                               press->modifiers().testFlag(Qt::MetaModifier);
        if (!secondary) return false;
        const QPointF location = view->mapFromGlobal(press->globalPosition());
        if (ScrollZoomCatcher::contains(view->size(), location) && onContextClick_) onContextClick_(location);
        return false;
    }

private:
    QPointer<QWidget> view_;
    std::function<void(QPointF)> onContextClick_;
};

QPointF position(const GraphNode& node) { return {node.position.x, node.position.y}; }

std::vector<QPointF> positions(const Graph& graph)
{
    std::vector<QPointF> out;
    out.reserve(graph.nodes.size());
    for (const auto& node : graph.nodes) out.push_back(position(node));
    return out;
}

// Set once the display server has delivered a pinch of its own (XInput 2.4
// gesture events): from then on the gesture source's pinches are left to it.
bool nativePinchesArrive = false;

// The ease-in-out timing curve of view animations.
QEasingCurve easeInOut()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

}  // namespace

CanvasScene::CanvasScene(GraphEngine& engine, CanvasState& canvas, FitAllTrigger* fitAllTrigger, QWidget* parent)
    : QWidget(parent), engine_(engine), canvas_(canvas)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents, false);
    setFocusPolicy(Qt::ClickFocus);
    clock_.start();

    scrollCatcher_ = std::make_unique<ScrollZoomCatcher>(
        this, [this](double dx, double dy, QPointF at, Qt::KeyboardModifiers mods) { handleScroll(dx, dy, at, mods); });
    contextClickCatcher_ = std::make_unique<ContextClickCatcher>(this, [this](QPointF at) { handleContextClick(at); });
    TouchpadPinchFeed::shared().listen(
        this, [this](TouchpadPinchFeed::Phase phase, double magnification) { handleFeedPinch(phase, magnification); });

    connect(&canvas_, &CanvasState::changed, this, qOverload<>(&QWidget::update));
    // A spring of the view (this canvas's reset or the toolbar's) takes over from a fit under way.
    connect(&canvas_, &CanvasState::springStarted, this, &CanvasScene::stopFitAnimation);
    connect(&engine_, &GraphEngine::graphChanged, this, [this] {
        painter_.graphChanged();
        update();
    });
    // Key names follow the keyboard layout: the cards measure theirs again.
    connect(&KeyNames::shared(), &KeyNames::changed, this, [this] {
        painter_.graphChanged();
        update();
    });
    connect(&engine_, &GraphEngine::firedNodesChanged, this, &CanvasScene::updateFiredNodes);
    connect(&ThemeManager::shared(), &ThemeManager::currentThemeChanged, this, [this] {
        painter_.themeChanged();
        update();
    });
    if (fitAllTrigger) connect(fitAllTrigger, &FitAllTrigger::valueChanged, this, [this] { fitAll(); });

    zoomSettleTimer_.setSingleShot(true);
    zoomSettleTimer_.setInterval(150);
    connect(&zoomSettleTimer_, &QTimer::timeout, this, [this] {
        settledZoom_ = canvas_.zoom();
        update();
    });

    pulseTimer_.setInterval(16);
    connect(&pulseTimer_, &QTimer::timeout, this, [this] {
        const double t = now();
        for (auto it = pulses_.begin(); it != pulses_.end();)
            it = it->second.isAnimating(t) ? std::next(it) : pulses_.erase(it);
        if (pulses_.empty()) pulseTimer_.stop();
        update();
    });
    fired_ = engine_.firedTriggerNodes();
    fired_.insert(engine_.firedActionNodes().begin(), engine_.firedActionNodes().end());
}

CanvasScene::~CanvasScene() = default;

double CanvasScene::now() const
{
    if (clockOverride_) return clockOverride_();
    return static_cast<double>(clock_.nsecsElapsed()) / 1e9;
}

QPointF CanvasScene::nodeScreenPosition(QPointF model) const { return canvas_.applyTransform(model); }

void CanvasScene::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const CanvasLook look = CanvasLook::current();
    const double t = now();
    const auto& selected = canvas_.selectedNodeIDs();
    const auto& highlighted = canvas_.highlightedConnectionTargetNodeID();
    const bool zoomMoving = canvas_.zoom() != settledZoom_;
    if (zoomMoving) zoomSettleTimer_.start();
    CanvasPainter::Frame frame{
        engine_.graph(), canvas_, look, QSizeF(size()), [&](const GraphNode& node) {
            NodeCardVisual visual;
            visual.enabled = node.enabled;
            visual.selected = selected.count(node.id) > 0;
            visual.fired = fired_.count(node.id) > 0;
            if (auto it = pulses_.find(node.id); it != pulses_.end()) visual.pulse = it->second.value(t);
            visual.highlightInputPort = highlighted && *highlighted == node.id;
            if (hoveredPort_ && hoveredPort_->node == node.id) {
                visual.hoveringInputPort = hoveredPort_->isInput;
                visual.hoveringOutputPort = !hoveredPort_->isInput;
            }
            return visual;
        }};
    frame.exactCardScale = !zoomMoving;
    painter_.paint(painter, frame);
    placeLabelEditor();
}

// --- Firing ---------------------------------------------------------------

void CanvasScene::updateFiredNodes()
{
    std::unordered_set<NodeID> fired = engine_.firedTriggerNodes();
    fired.insert(engine_.firedActionNodes().begin(), engine_.firedActionNodes().end());
    const double t = now();
    for (const auto& id : fired)
        if (!fired_.count(id)) pulses_[id].rise(t);
    fired_ = std::move(fired);
    if (!pulses_.empty() && !pulseTimer_.isActive()) pulseTimer_.start();
    update();
}

double CanvasScene::pulse(const NodeID& id)
{
    auto it = pulses_.find(id);
    return it == pulses_.end() ? 0 : it->second.value(now());
}

// --- Hit tests ------------------------------------------------------------

std::optional<NodeID> CanvasScene::cardAt(QPointF viewPoint)
{
    const QPointF model = canvas_.inverseTransform(viewPoint);
    const CanvasLook look = CanvasLook::current();
    const auto& nodes = engine_.graph().nodes;
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (painter_.layout(*it, look).modelRect(position(*it)).contains(model)) return it->id;
    return std::nullopt;
}

std::optional<CanvasScene::PortHit> CanvasScene::portAt(QPointF viewPoint) const
{
    const auto& nodes = engine_.graph().nodes;
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const NodeKind::Type type = it->kind.type();
        for (const bool isInput : {false, true}) {
            const bool has = isInput ? type == NodeKind::Type::action || type == NodeKind::Type::delay
                                     : type != NodeKind::Type::label;
            if (has && PortGeometry::hitTestPort(viewPoint, isInput, position(*it), canvas_.zoom(), canvas_.pan()))
                return PortHit{it->id, isInput};
        }
    }
    return std::nullopt;
}

void CanvasScene::updateHoveredPort(QPointF location)
{
    const std::optional<PortHit> hit = portAt(location);
    const bool same = hit.has_value() == hoveredPort_.has_value() &&
                      (!hit || (hit->node == hoveredPort_->node && hit->isInput == hoveredPort_->isInput));
    if (same) return;
    hoveredPort_ = hit;
    update();
}

// --- Zoom and pan ---------------------------------------------------------

void CanvasScene::handleScroll(double deltaX, double deltaY, QPointF location, Qt::KeyboardModifiers modifiers)
{
    stopFitAnimation();
    if (modifiers.testFlag(Qt::ControlModifier)) {
        const CanvasNavigation::ViewTransform next =
            CanvasNavigation::scrollZoom({canvas_.zoom(), canvas_.pan()}, deltaY, location);
        canvas_.assignZoom(next.zoom);
        canvas_.assignPan(next.pan);
    } else {
        canvas_.assignPan(CanvasNavigation::scrollPan(canvas_.pan(), deltaX, deltaY));
    }
}

void CanvasScene::handlePinch(QEvent* event)
{
    // The display server delivers pinches itself: the gesture source's
    // copies of them would zoom twice.
    nativePinchesArrive = true;
    feedPinch_ = false;
    auto* gesture = static_cast<QNativeGestureEvent*>(event);
    switch (gesture->gestureType()) {
    case Qt::BeginNativeGesture: pinchMagnification_ = 1; break;
    case Qt::ZoomNativeGesture: pinchChanged(gesture->value()); break;
    default: break;
    }
    event->accept();
}

void CanvasScene::handleFeedPinch(TouchpadPinchFeed::Phase phase, double magnification)
{
    if (nativePinchesArrive) return;
    switch (phase) {
    case TouchpadPinchFeed::Phase::began:
        // The pinch is this canvas's when the pointer is over it, as the
        // display server would deliver it.
        feedPinch_ = pointerIsOver();
        pinchMagnification_ = 1;
        break;
    case TouchpadPinchFeed::Phase::changed:
        if (feedPinch_) pinchChanged(magnification);
        break;
    default: feedPinch_ = false; break;
    }
}

void CanvasScene::pinchChanged(double magnification)
{
    if (engine_.isLearningGesture()) return;
    stopFitAnimation();
    // Each step reports its own change; the rule works on the pinch's total.
    pinchMagnification_ += magnification;
    const CanvasNavigation::ViewTransform next =
        CanvasNavigation::pinchZoom({canvas_.zoom(), canvas_.pan()}, pinchMagnification_);
    canvas_.assignZoom(next.zoom);
    canvas_.assignPan(next.pan);
}

bool CanvasScene::pointerIsOver() const
{
    if (!isVisible()) return false;
    const QWidget* under = QApplication::widgetAt(QCursor::pos());
    return under && (under == this || isAncestorOf(under));
}

void CanvasScene::fitAll(bool animated)
{
    stopFitAnimation();
    const CanvasNavigation::ViewTransform target = CanvasNavigation::fitAll(positions(engine_.graph()), QSizeF(size()));
    if (!animated) {
        canvas_.assignZoom(target.zoom);
        canvas_.assignPan(target.pan);
        return;
    }
    animateView(target, fitAllMilliseconds, easeInOut());
}

void CanvasScene::resetView() { canvas_.springView(1.0, QPointF(0, 0), CanvasState::resetSpring); }

void CanvasScene::animateView(CanvasNavigation::ViewTransform target, int milliseconds, const QEasingCurve& curve)
{
    stopFitAnimation();
    const double fromZoom = canvas_.zoom();
    const QPointF fromPan = canvas_.pan();
    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(milliseconds);
    animation->setEasingCurve(curve);
    connect(animation, &QVariantAnimation::valueChanged, this, [this, fromZoom, fromPan, target](const QVariant& v) {
        const double t = v.toDouble();
        canvas_.assignZoom(fromZoom + (target.zoom - fromZoom) * t);
        canvas_.assignPan(fromPan + (target.pan - fromPan) * t);
    });
    connect(animation, &QAbstractAnimation::finished, this, [this, target] {
        canvas_.assignZoom(target.zoom);
        canvas_.assignPan(target.pan);
    });
    fitAnimation_ = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void CanvasScene::stopFitAnimation()
{
    if (fitAnimation_) fitAnimation_->stop();  // deletes itself
}

void CanvasScene::handleContextClick(QPointF location) { canvas_.setLastContextMenuLocation(location); }

// --- Pointer --------------------------------------------------------------

void CanvasScene::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressLocation_ = event->position();
    pressMoved_ = false;
    event->accept();
}

void CanvasScene::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF location = event->position();
    canvas_.setMouseLocationInView(location);
    updateHoveredPort(location);
    if (!pressLocation_ || !(event->buttons() & Qt::LeftButton)) return;
    if (location != *pressLocation_) pressMoved_ = true;

    if (!canvas_.isPanningWithSpacebar() || engine_.isLearningGesture()) return;
    stopFitAnimation();
    // A drag that began without the space bar measures its first pan from
    // where the drag began.
    if (lastPanLocation_ == QPointF(0, 0)) lastPanLocation_ = *pressLocation_;
    canvas_.assignPan(canvas_.pan() + (location - lastPanLocation_));
    lastPanLocation_ = location;
    if (!panCursorShown_) {
        setCursor(Qt::ClosedHandCursor);
        panCursorShown_ = true;
    }
}

void CanvasScene::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressLocation_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const bool click = !pressMoved_;
    const QPointF location = event->position();
    pressLocation_.reset();
    lastPanLocation_ = QPointF(0, 0);
    if (panCursorShown_) {
        unsetCursor();
        panCursorShown_ = false;
    }
    if (!click) return;
    if (portAt(location)) return;
    if (const auto card = cardAt(location)) {
        emit nodeCardClicked(*card);
        return;
    }
    canvas_.setSelectedNodeID(std::nullopt);
    canvas_.setSelectedNodeIDs({});
    canvas_.setSelectedConnectionID(std::nullopt);
}

void CanvasScene::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    // The second press of a double click is no new press for the click rule.
    pressLocation_ = event->position();
    pressMoved_ = true;
    if (const auto card = cardAt(event->position())) {
        for (const auto& node : engine_.graph().nodes)
            if (node.id == *card && node.kind.type() == NodeKind::Type::label) {
                beginLabelEdit(node.id);
                return;
            }
    }
    fitAll();
}

// A label's text is edited in a field over its block. Return commits; there
// is no other way out (no cancel key, and losing the focus commits nothing).
void CanvasScene::beginLabelEdit(const NodeID& id)
{
    const auto& nodes = engine_.graph().nodes;
    const auto node = std::find_if(nodes.begin(), nodes.end(), [&](const GraphNode& n) { return n.id == id; });
    if (node == nodes.end()) return;
    if (labelEditor_) labelEditor_->deleteLater();
    const CanvasLook look = CanvasLook::current();
    auto* editor = new QLineEdit(this);
    editor->setPlaceholderText(QStringLiteral("Label"));
    editor->setText(QString::fromStdString(node->kind.get<LabelDefinition>()->text));
    editor->setFrame(false);
    editingLabel_ = id;
    labelEditor_ = editor;
    connect(editor, &QLineEdit::returnPressed, this, [this, editor] {
        if (editor != labelEditor_ || !editingLabel_) return;
        const NodeID committed = *editingLabel_;
        const QString text = editor->text();
        editingLabel_.reset();
        labelEditor_ = nullptr;
        editor->hide();
        editor->deleteLater();
        emit labelTextCommitted(committed, text);
    });
    placeLabelEditor();
    editor->show();
    editor->setFocus(Qt::MouseFocusReason);
}

void CanvasScene::placeLabelEditor()
{
    if (!labelEditor_ || !editingLabel_) return;
    const auto& nodes = engine_.graph().nodes;
    const auto node =
        std::find_if(nodes.begin(), nodes.end(), [&](const GraphNode& n) { return n.id == *editingLabel_; });
    const LabelDefinition* label = node == nodes.end() ? nullptr : node->kind.get<LabelDefinition>();
    if (!label) {  // the label went away with the graph it belonged to
        labelEditor_->deleteLater();
        labelEditor_ = nullptr;
        editingLabel_.reset();
        return;
    }
    const CanvasLook look = CanvasLook::current();
    const double zoom = canvas_.zoom();
    const NodeCardLayout& layout = painter_.layout(*node, look);
    const QRectF block(canvas_.applyTransform(layout.topLeftFor(position(*node))), layout.size * zoom);
    QFont font = look.labelFont(label->fontSize);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * zoom))));
    // Set only what changed: this runs at every redraw.
    if (labelEditor_->font() != font) labelEditor_->setFont(font);
    const int margin = static_cast<int>(std::lround(NodeCardLayout::margin * zoom));
    const auto name = [](const QColor& c) {
        return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
    };
    const QString style = (QStringLiteral("QLineEdit { background: %1; color: %2; border: 2px solid %3; "
                                               "border-radius: %4px; padding: %5px; }")
                                    .arg(name(look.panel), name(look.textMain), name(look.accent))
                                    .arg(static_cast<int>(std::lround(NodeCardLayout::labelCornerRadius * zoom)))
                                    .arg(std::max(0, margin - 2)));
    if (labelEditor_->styleSheet() != style) labelEditor_->setStyleSheet(style);
    const QFontMetricsF metrics(font);
    const double width = std::max(block.width(), metrics.horizontalAdvance(labelEditor_->text()) + 2.0 * margin + 8);
    const QRect geometry = QRectF(block.topLeft(), QSizeF(width, block.height())).toAlignedRect();
    if (labelEditor_->geometry() != geometry) labelEditor_->setGeometry(geometry);
}

bool CanvasScene::event(QEvent* event)
{
    if (event->type() == QEvent::NativeGesture) {
        handlePinch(event);
        return true;
    }
    return QWidget::event(event);
}

}  // namespace vantrel
