#pragma once

#include "Petal/Runtime/PetalFlowerContent.h"
#include "Petal/Runtime/ScreenOverlayWindow.h"

#include <QImage>
#include <QRegion>

#include <functional>
#include <optional>

namespace vantrel {

class PetalRuntimeView;
class Scheduler;

// The window a Petal is shown in, an overlay window above every other
// window that never takes the focus (ScreenOverlayWindow). One flower view
// fills it.
//
// With a compositor the window is translucent. Without one it is cut to
// what the flower draws, and what lay below it when it opened is painted
// behind the flower so that glass, glows and soft edges blend as they would
// over the desktop.
//
// Without a compositor a hidden panel stays on the screen until the windows
// it covered have painted themselves again, which other programs do when
// they get to it. A panel that takes an open one's place therefore takes
// what the open one covered from that one's own picture (its Footprint),
// never from the screen.
class PetalOverlayPanel final : public ScreenOverlayWindow {
    Q_OBJECT

public:
    // `frame`: global coordinates. `shaped`: no compositor blends the window.
    PetalOverlayPanel(Scheduler& scheduler, QRect frame, bool shaped);
    ~PetalOverlayPanel() override;

    // Shows new content in the one flower view, made at the first call.
    void setRootView(PetalFlowerContent content);
    PetalRuntimeView* hostingView() const { return view_; }

    // What a shown shaped panel covers of the screen: its frame (global), the
    // part of it it draws (its own coordinates) and the picture of what lay
    // below (none once it was moved).
    struct Footprint {
        QRect frame;
        QRegion shape;
        QImage below;
    };
    // None for a hidden or translucent panel.
    std::optional<Footprint> footprint() const;

    // Draws the first frame's pictures and orders the panel to the front
    // without activating anything; a shaped panel first takes a picture of
    // what it will cover and cuts itself to its first frame. `replaced`: the
    // footprint of the panel just hidden for this one, whose pixels the
    // screen may still show.
    void orderFront(const std::optional<Footprint>& replaced = std::nullopt);
    // Moves the panel; a shaped panel's picture of what lay below no longer
    // fits and is dropped.
    void moveTo(QPoint origin);
    // Readies a hidden panel for another presentation at `frame` of the same
    // size: a new flower view, no picture of what lay below, no shape sent.
    // The window and its backing store stay, so showing it again costs no
    // new window and no freshly mapped memory.
    void reuse(QRect frame);

    bool isShaped() const { return shaped_; }
    // The picture of what lay below a shaped panel when it opened.
    const QImage& backdrop() const { return backdrop_; }
    // The shape of a shaped panel, in its own coordinates.
    const QRegion& shape() const { return shape_; }
    // How many shapes the panel has handed to the window system.
    int shapesSent() const { return shapesSent_; }

    // Called after every frame the flower view paints on screen.
    void setFramePainted(std::function<void()> callback) { framePainted_ = std::move(callback); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class FlowerView;

    void viewPainted();
    void updateShape();
    // Paints what `replaced` covered into the picture of what lies below.
    void uncover(const Footprint& replaced);

    Scheduler& scheduler_;
    bool shaped_;
    PetalRuntimeView* view_ = nullptr;
    QImage backdrop_;
    QImage shapeImage_;  // kept from frame to frame: a fresh one costs page faults
    QRegion shape_;
    int shapesSent_ = 0;
    bool shapePending_ = false;
    bool renderingShape_ = false;
    std::function<void()> framePainted_;
};

}  // namespace vantrel
