#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

namespace vantrel {

// A window above every other window that belongs to no application's
// workflow: frameless, a tool window that bypasses the window manager
// (override-redirect on X11), never takes keyboard focus and never activates
// the application, so the application the user works in keeps its focus.
// The Petal overlay and the screen tools (highlight ring, lens, drawing
// layer and its palette) are such windows.
//
// A click-through window takes no input at all: on X11 its input shape is
// empty, so every click reaches the window below.
//
// A translucent window needs a compositor to blend it; without one its
// translucent pixels show black, so such a window is cut (XShape) to the
// pixels it draws.
class ScreenOverlayWindow : public QWidget {
    Q_OBJECT

public:
    // `frame`: global coordinates.
    ScreenOverlayWindow(QRect frame, bool clickThrough, QWidget* parent = nullptr);
    ~ScreenOverlayWindow() override;

    // A frame of `size` whose middle is `centre` (global, whole pixels).
    static QRect frameCentredOn(QPointF centre, QSize size);
    // Moves the window so that its middle is `centre`.
    void centreOn(QPointF centre);

    bool isClickThrough() const { return clickThrough_; }
    // Switches input on or off, also while the window is shown.
    void setClickThrough(bool clickThrough);

    // Cuts the window to `shape` (its own coordinates). Nothing at all would
    // mean "not cut" to the window system: one pixel is kept instead.
    void cutTo(const QRegion& shape);
    // Shows the whole window again.
    void uncut() { clearMask(); }

    // The pixels of `image` that a cut window keeps: those covered enough
    // that blending them over black would show. In the window's own
    // (device-independent) units.
    static QRegion shapeOf(const QImage& image);

    // `image` as a cut window without a compositor shows it: the pixels it
    // keeps in their own colour at full strength (blended over black they
    // would only darken), the rest transparent.
    static QImage opaqueInside(const QImage& image);

private:
    bool clickThrough_;
};

}  // namespace vantrel
