#pragma once

#include <QWidget>

class QAbstractButton;
class QLabel;

namespace vantrel {

class CanvasState;

// The toolbar's zoom group: zoom out, the zoom as a percentage, zoom in.
// Each step multiplies the canvas zoom by 0.9 or 1.1 within 0.3...1.5 and
// moves the view there in the toolbar's spring; the percentage shows the
// zoom being moved to.
class ZoomControl : public QWidget {
    Q_OBJECT

public:
    explicit ZoomControl(CanvasState& canvas, QWidget* parent = nullptr);

    // The zoom × 100, truncated toward zero, followed by "%".
    static QString percentText(double zoom);

    void zoomOut();
    void zoomIn();

    QAbstractButton* zoomOutButton() const { return zoomOut_; }
    QAbstractButton* zoomInButton() const { return zoomIn_; }
    QString labelText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void step(double factor);
    void refresh();

    CanvasState& canvas_;
    QAbstractButton* zoomOut_;
    QLabel* label_;
    QAbstractButton* zoomIn_;
};

}  // namespace vantrel
