#pragma once

#include "Petal/Runtime/ScreenOverlayWindow.h"

#include <QColor>

class QPushButton;
class QSlider;
class QToolButton;

namespace vantrel {

// The drawing layer's small floating palette ("Annotate"): Pen, Eraser, the
// stroke colour, the stroke width, Clear and Done. It floats above the
// drawing layer and never takes the keyboard focus.
class AnnotationPalette final : public ScreenOverlayWindow {
    Q_OBJECT

public:
    // `cut`: no compositor blends the window, so it is cut to its rounded
    // outline.
    AnnotationPalette(const QColor& color, double lineWidth, bool cut);

    // The colours offered, the palette's own first when it is not one of them.
    const std::vector<QColor>& colors() const { return colors_; }
    QColor currentColor() const { return color_; }
    int currentWidth() const;
    bool isEraserSelected() const;

    // What the buttons do, for tests and the controller.
    QPushButton* penButton() const { return pen_; }
    QPushButton* eraserButton() const { return eraser_; }
    QToolButton* colorButton() const { return colorButton_; }
    QSlider* widthSlider() const { return width_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* doneButton() const { return done_; }

    // Picks a colour as the colour menu does.
    void chooseColor(const QColor& color);

signals:
    void penSelected();
    void eraserSelected();
    void colorChanged(QColor color);
    void widthChanged(double width);
    void clearRequested();
    void doneRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateColorButton();

    bool cut_;
    QColor color_;
    std::vector<QColor> colors_;
    QPushButton* pen_;
    QPushButton* eraser_;
    QToolButton* colorButton_;
    QSlider* width_;
    QPushButton* clear_;
    QPushButton* done_;
};

}  // namespace vantrel
