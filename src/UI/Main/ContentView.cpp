#include "UI/Main/ContentView.h"

#include "Engine/GraphEngine.h"
#include "Platform/Time/Scheduler.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Main/BannerStrip.h"
#include "UI/Canvas/Editing/CanvasEditor.h"
#include "UI/Canvas/Editing/CanvasKeyCommands.h"
#include "UI/Canvas/NodeCanvasView.h"
#include "UI/Inspector/InspectorView.h"
#include "UI/Library/NodeLibraryView.h"
#include "UI/Main/SaveToastView.h"
#include "UI/Main/SidePanelSlot.h"
#include "UI/Main/ToastPlacement.h"
#include "UI/ThemeObserver.h"
#include "UI/Toolbar/MainToolbar.h"
#include "UI/VTTheme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QVBoxLayout>

namespace vantrel {

namespace {
// How far the toast slides while it fades in or out.
constexpr int slideDistance = 12;
// How far the toast stands from an open popover it must not cover.
constexpr int popoverGap = 12;
}  // namespace

ContentView::ContentView(GraphEngine& engine, UpdateChecker& updates, Scheduler& scheduler,
                         PermissionActions permissions, QWidget* parent)
    : QWidget(parent),
      engine_(engine),
      scheduler_(scheduler),
      canvas_(new CanvasState(scheduler, this)),
      banners_(new BannerStrip(engine, updates, std::move(permissions), this)),
      toolbar_(new MainToolbar(engine, *canvas_, this))
{
    setMinimumSize(500, 550);

    auto* libraryPanel = new NodeLibraryView(engine, [this] { library_->setCollapsed(true); });
    library_ = new SidePanelSlot({QStringLiteral("Library"), "sidebar.left", Qt::RightEdge, 220, 150, 400},
                                 libraryPanel, this);

    auto* canvasView = new NodeCanvasView(engine, *canvas_, nullptr, this);
    auto* editor = new CanvasEditor(canvasView->scene());
    // Ctrl+S with no preset to overwrite says so in the window, not only
    // with a beep few desktops sound.
    connect(&editor->keyCommands(), &CanvasKeyCommands::nothingToSave, this, &ContentView::presentNothingSaved);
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
    toastFade_ = new QPropertyAnimation(toastView_, "windowOpacity", this);
    toastSlide_ = new QPropertyAnimation(toastView_, "pos", this);
    toastMotion_ = new QParallelAnimationGroup(this);
    toastMotion_->addAnimation(toastFade_);
    toastMotion_->addAnimation(toastSlide_);
    toastView_->hide();
    // A popover opened under the toolbar is where the toast stands: the toast
    // makes way for it, and comes back when it closes.
    connect(toolbar_, &MainToolbar::popoverMade, this, [this](QWidget* popover) { popover->installEventFilter(this); });

    observeTheme(this);
}

ContentView::~ContentView() = default;

void ContentView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!observingSaves_) {
        observingSaves_ = true;
        // The toast is a window of its own: it follows this window's moves,
        // and the toolbar's and the canvas's (banners come and go above them,
        // panels fold beside them).
        for (QObject* watched : {static_cast<QObject*>(window()), static_cast<QObject*>(toolbar_),
                                 static_cast<QObject*>(canvasArea_)})
            watched->installEventFilter(this);
        connect(&engine_, &GraphEngine::saveConfirmationChanged, this, [this] {
            if (const auto& event = engine_.saveConfirmation()) presentSaveToast(*event);
        });
        // A window opened after a save shows the engine's last notice first.
        if (const auto& event = engine_.saveConfirmation()) presentSaveToast(*event);
    }
}

void ContentView::hideEvent(QHideEvent* event)
{
    // Closed or minimised: the notice goes with the window at once.
    toastMotion_->stop();
    toastView_->hide();
    QWidget::hideEvent(event);
}

bool ContentView::eventFilter(QObject* watched, QEvent* event)
{
    const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    const bool shownOrHidden = event->type() == QEvent::Show || event->type() == QEvent::Hide;
    if (toastView_->isHidden() || !(moved || shownOrHidden)) return QWidget::eventFilter(watched, event);
    const bool popover = watched->isWidgetType() && toolbar_->popovers().contains(static_cast<QWidget*>(watched));
    if (popover || (moved && (watched == window() || watched == toolbar_ || watched == canvasArea_))) placeToast();
    return QWidget::eventFilter(watched, event);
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
    showToast();
}

void ContentView::presentNothingSaved()
{
    showNotice(QString::fromUtf8(nothingSavedMessage), QString::fromUtf8(nothingSavedDetail));
}

void ContentView::showNotice(const QString& message, const QString& detail)
{
    saveToast_.reset();
    toastView_->setWarning(message, detail);
    showToast();
}

void ContentView::showToast()
{
    const Uuid id = Uuid::random();
    toastShown_ = id;
    placeToast();
    toastView_->show();
    toastView_->raise();  // above the popovers open now
    // In from a little above while fading in.
    animateToast(0.0, 1.0, 350, QEasingCurve::OutBack);

    // Hide two seconds after this notice, unless a newer one took its place.
    scheduler_.schedule(toastSeconds, this, [this, id] {
        if (toastShown_ == id) hideSaveToast();
    });
}

void ContentView::hideSaveToast()
{
    saveToast_.reset();
    toastShown_.reset();
    // Out upwards while fading out.
    animateToast(1.0, 0.0, 200, QEasingCurve::InOutQuad);
    connect(toastMotion_, &QAbstractAnimation::finished, toastView_, [this] {
        if (!toastShown_) toastView_->hide();
    });
}

void ContentView::animateToast(double fromOpacity, double toOpacity, int milliseconds, QEasingCurve curve)
{
    toastMotion_->stop();
    disconnect(toastMotion_, &QAbstractAnimation::finished, nullptr, nullptr);
    const QPoint shown = toastAt_;
    const QPoint away = shown - QPoint(0, slideDistance);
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

QRect ContentView::toastRect() const
{
    // Below the toolbar, centred over the canvas and no wider than it, so
    // that it covers none of the window's controls; out of the way of an
    // open popover (the preset browser, where a save is often made).
    const QRect canvas = canvasArea_->geometry();
    const QSize size = toastView_->size();
    const QRect belowToolbar(
        QPoint(canvas.center().x() + 1 - size.width() / 2, toolbar_->geometry().bottom() + 1 + toastTopInset), size);
    QList<QRect> popovers;
    for (const QWidget* popover : toolbar_->popovers())
        if (popover->isVisible()) popovers.append(QRect(mapFromGlobal(popover->pos()), popover->size()));
    return ToastPlacement::clearOf(belowToolbar, canvas, popovers, popoverGap);
}

void ContentView::placeToast()
{
    toastView_->setMaximumCardWidth(std::max(0, canvasArea_->width() - 16));
    toastAt_ = mapToGlobal(toastRect().topLeft());
    if (toastMotion_->state() == QAbstractAnimation::Running) {
        // Moved while sliding: the slide ends at the new place.
        const bool entering = toastFade_->endValue().toDouble() > toastFade_->startValue().toDouble();
        const QPoint away = toastAt_ - QPoint(0, slideDistance);
        toastSlide_->setStartValue(entering ? away : toastAt_);
        toastSlide_->setEndValue(entering ? toastAt_ : away);
    }
    toastView_->move(toastAt_);
}

}  // namespace vantrel
