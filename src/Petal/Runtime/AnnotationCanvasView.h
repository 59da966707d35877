#pragma once

#include "Petal/Runtime/AnnotationCanvas.h"
#include "Petal/Runtime/ScreenOverlayWindow.h"

#include <QImage>

namespace vantrel {

// The drawing layer over one screen: a window that covers the screen and
// draws its canvas's marks. While editing it takes the pointer (a cross
// cursor) and the tool edits the marks (the text being typed shows a caret
// at its end); parked, it only shows them and every click passes through to
// the windows below. The keys it is sent go to its owner (keyTyped); while
// editing it keeps Quit's keys from the shortcuts of Vantrel's windows, so
// that its owner ends the drawing before Vantrel quits.
//
// Without a compositor a window cannot be see-through: while editing it
// shows a picture of the desktop beneath the marks (the backdrop, kept
// fresh by its owner), and parked it is cut to the marks.
class AnnotationCanvasView final : public ScreenOverlayWindow {
    Q_OBJECT

public:
    // `frame`: the screen's, global; `cut`: no compositor blends the window.
    AnnotationCanvasView(QRect frame, const QColor& color, double lineWidth, bool cut);

    AnnotationCanvas& canvas() { return canvas_; }
    const AnnotationCanvas& canvas() const { return canvas_; }
    // Redraws after the canvas was changed from outside.
    void canvasChanged();

    // Takes the pointer (editing) or lets every click through (parked).
    void setEditing(bool editing);
    bool isEditing() const { return !isClickThrough(); }

    // The picture of the desktop shown beneath the marks while editing
    // without a compositor.
    void setBackdrop(QImage backdrop);
    bool hasBackdrop() const { return !backdrop_.isNull(); }

    // The marks alone, at `ratio` device pixels a point.
    QImage renderMarks(double ratio) const;

signals:
    // A press of the text tool began a new text here.
    void typingStarted();
    // A key pressed while this window holds the keyboard; the owner accepts
    // what it used.
    void keyTyped(QKeyEvent* event);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void drawMarks(QPainter& painter) const;
    void updateCut();
    // Where the box being dragged is drawn, with room for its stroke.
    QRect activeBoxArea() const;

    AnnotationCanvas canvas_;
    bool cut_;
    bool pressed_ = false;
    QRect boxArea_;  // the box being dragged, as last drawn
    QImage backdrop_;
    QImage parkedMarks_;
};

}  // namespace vantrel
