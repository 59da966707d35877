#include "Petal/Runtime/CursorHighlightController.h"

#include "Petal/Runtime/CursorHighlightPulse.h"
#include "Petal/Runtime/CursorHighlightRingWindow.h"
#include "Platform/ScreenLayout.h"

#include <cmath>

namespace vantrel {

namespace {

constexpr int leftButton = 0;
constexpr int rightButton = 1;

}  // namespace

CursorHighlightController::CursorHighlightController(Services services, QObject* parent)
    : QObject(parent), services_(services)
{
}

CursorHighlightController::~CursorHighlightController()
{
    if (GlobalInputSource* source = listenedSource()) source->removeListener(this);
    delete panel_;
}

CursorHighlightRingWindow* CursorHighlightController::panel() const { return panel_; }

void CursorHighlightController::show(const PetalCursorHighlightConfig& config)
{
    hide();
    const int side = static_cast<int>(std::ceil(CursorHighlightPulse::panelSide(config)));
    const QSize size(side, side);
    const QRect frame = ScreenOverlayWindow::frameCentredOn(services_.screens->pointerPosition(), size);
    panel_ = new CursorHighlightRingWindow(*services_.scheduler, config, frame, !services_.screens->hasCompositor());
    panel_->show();

    unsigned interests = 0;
    if (config.animateOnClick) interests |= GlobalInputSource::buttons;
    if (config.followCursor) interests |= GlobalInputSource::pointerMotion;
    if (interests) services_.input->addListener(this, interests);

    if (!config.staysUntilToggledOff)
        dismissWork_ = services_.scheduler->schedule(CursorHighlightPulse::duration(config), this, [this] { hide(); });
}

void CursorHighlightController::toggle(const PetalCursorHighlightConfig& config)
{
    if (panel_)
        hide();
    else
        show(config);
}

void CursorHighlightController::hide()
{
    dismissWork_.cancel();
    dismissWork_ = {};
    if (GlobalInputSource* source = listenedSource()) source->removeListener(this);
    if (panel_) {
        panel_->hide();
        panel_->deleteLater();
        panel_ = nullptr;
    }
}

void CursorHighlightController::updateFollowPosition()
{
    if (panel_) panel_->centreOn(services_.screens->pointerPosition());
}

void CursorHighlightController::pointerMoved()
{
    // One look at where the pointer is serves every move since the last.
    motion_.request(*services_.scheduler, this, [this] { updateFollowPosition(); });
}

void CursorHighlightController::buttonPressed(const GlobalInputSource::ButtonPress& press)
{
    if (press.buttonNumber != leftButton && press.buttonNumber != rightButton) return;
    if (panel_) panel_->clicked();
}

}  // namespace vantrel
