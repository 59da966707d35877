#pragma once

#include "Petal/Runtime/AnnotationCanvas.h"
#include "Petal/Runtime/ScreenOverlayWindow.h"

#include <QColor>

#include <vector>

class QPushButton;
class QSlider;
class QToolButton;

namespace vantrel {

// The drawing layer's small floating palette ("Annotate"): the tools (Pen,
// Box, Text, Eraser), the stroke colour, the stroke width, Clear and Done.
// It floats above the drawing layer and never takes the keyboard focus.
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
    AnnotationCanvas::Mode currentTool() const;
    // Marks `tool` as the one in use (chosen by its key).
    void showTool(AnnotationCanvas::Mode tool);

    // What the buttons do, for tests and the controller.
    QPushButton* toolButton(AnnotationCanvas::Mode tool) const;
    QToolButton* colorButton() const { return colorButton_; }
    QSlider* widthSlider() const { return width_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* doneButton() const { return done_; }

    // Picks a colour as the colour menu does.
    void chooseColor(const QColor& color);

signals:
    void toolSelected(AnnotationCanvas::Mode tool);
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
    std::vector<std::pair<AnnotationCanvas::Mode, QPushButton*>> tools_;
    QToolButton* colorButton_;
    QSlider* width_;
    QPushButton* clear_;
    QPushButton* done_;
};

}  // namespace vantrel
