#include "UI/Main/ContentView.h"

#include "Engine/GraphEngine.h"
#include "Platform/Time/Scheduler.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Main/BannerStrip.h"
#include "UI/Canvas/Editing/CanvasEditor.h"
#include "UI/Canvas/NodeCanvasView.h"
#include "UI/Inspector/InspectorView.h"
#include "UI/Library/NodeLibraryView.h"
#include "UI/Main/SaveToastView.h"
#include "UI/Main/SidePanelSlot.h"
#include "UI/ThemeObserver.h"
#include "UI/Toolbar/MainToolbar.h"
#include "UI/VTTheme.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QVBoxLayout>

namespace vantrel {

ContentView::ContentView(GraphEngine& engine, UpdateChecker& updates, Scheduler& scheduler,
                         PermissionActions permissions, UndoManager* undoManager, QWidget* parent)
    : QWidget(parent),
      engine_(engine),
      scheduler_(scheduler),
      undoManager_(undoManager),
      canvas_(new CanvasState(scheduler, this)),
      banners_(new BannerStrip(engine, updates, std::move(permissions), this)),
      toolbar_(new MainToolbar(engine, *canvas_, this))
{
    setMinimumSize(500, 550);

    auto* libraryPanel = new NodeLibraryView(engine, [this] { library_->setCollapsed(true); });
    library_ = new SidePanelSlot({QStringLiteral("Library"), "sidebar.left", Qt::RightEdge, 220, 150, 400},
                                 libraryPanel, this);

    auto* canvasView = new NodeCanvasView(engine, *canvas_, nullptr, this);
    new CanvasEditor(canvasView->scene());
    canvasArea_ = canvasView;

    inspectorView_ = new InspectorView(engine, *canvas_, [this] { inspector_->setCollapsed(true); });
    inspector_ = new SidePanelSlot({QStringLiteral("Inspector"), "sidebar.right", Qt::LeftEdge, 300, 200, 500},
                                   inspectorView_, this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(banners_);
    column->addWidget(toolbar_);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(library_);
    row->addWidget(canvasArea_, 1);
    row->addWidget(inspector_);
    column->addLayout(row, 1);
    toolbar_->raise();  // the toolbar's shadows fall over the row below

    toastView_ = new SaveToastView(this);
    auto* fade = new QGraphicsOpacityEffect(toastView_);
    toastView_->setGraphicsEffect(fade);
    toastFade_ = new QPropertyAnimation(fade, "opacity", this);
    toastSlide_ = new QPropertyAnimation(toastView_, "pos", this);
    toastMotion_ = new QParallelAnimationGroup(this);
    toastMotion_->addAnimation(toastFade_);
    toastMotion_->addAnimation(toastSlide_);
    toastView_->hide();

    observeTheme(this);
}

ContentView::~ContentView() = default;

void ContentView::setUndoManager(UndoManager* undoManager)
{
    undoManager_ = undoManager;
    engine_.setUndoManager(undoManager);
}

void ContentView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window that came on screen last lends the engine its undo manager.
    engine_.setUndoManager(undoManager_);
    if (!observingSaves_) {
        observingSaves_ = true;
        connect(&engine_, &GraphEngine::saveConfirmationChanged, this, [this] {
            if (const auto& event = engine_.saveConfirmation()) presentSaveToast(*event);
        });
        // A window opened after a save shows the engine's last notice first.
        if (const auto& event = engine_.saveConfirmation()) presentSaveToast(*event);
    }
}

void ContentView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A hidden notice is placed when it is next presented: measuring its text
    // now would load fonts the window's first paint does not draw.
    if (!toastView_->isHidden()) placeToast();
}

void ContentView::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), VTTheme::bg());
}

void ContentView::presentSaveToast(const SaveConfirmationEvent& event)
{
    saveToast_ = event;
    toastView_->setEvent(event);
    placeToast();
    toastView_->show();
    toastView_->raise();
    // In from the top edge while fading in.
    animateToast(0.0, 1.0, -toastView_->height(), 350, QEasingCurve::OutBack);

    // Hide two seconds after this notice, unless a newer one took its place.
    const Uuid id = event.id;
    scheduler_.schedule(toastSeconds, this, [this, id] {
        if (saveToast_ && saveToast_->id == id) hideSaveToast();
    });
}

void ContentView::hideSaveToast()
{
    saveToast_.reset();
    // Out to the top edge while fading out.
    animateToast(1.0, 0.0, -toastView_->height(), 200, QEasingCurve::InOutQuad);
    connect(toastMotion_, &QAbstractAnimation::finished, toastView_, [this] {
        if (!saveToast_) toastView_->hide();
    });
}

void ContentView::animateToast(double fromOpacity, double toOpacity, int offscreenY, int milliseconds,
                               QEasingCurve curve)
{
    toastMotion_->stop();
    disconnect(toastMotion_, &QAbstractAnimation::finished, nullptr, nullptr);
    const QPoint shown = toastView_->pos();
    const QPoint away(shown.x(), offscreenY);
    const bool entering = toOpacity > fromOpacity;
    for (QPropertyAnimation* a : {toastFade_, toastSlide_}) {
        a->setDuration(milliseconds);
        a->setEasingCurve(curve);
    }
    toastFade_->setStartValue(fromOpacity);
    toastFade_->setEndValue(toOpacity);
    toastSlide_->setStartValue(entering ? away : shown);
    toastSlide_->setEndValue(entering ? shown : away);
    toastMotion_->start();
}

void ContentView::placeToast()
{
    const QSize size = toastView_->sizeHint().boundedTo(QSize(width() - 16, height()));
    toastView_->resize(size);
    // The card's top (inside its shadow margin) sits 24 below the content's top.
    toastView_->move((width() - size.width()) / 2, toastTopInset - SaveToastView::shadowMarginTop);
}

}  // namespace vantrel
