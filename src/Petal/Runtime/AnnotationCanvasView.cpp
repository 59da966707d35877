#include "Petal/Runtime/AnnotationCanvasView.h"

#include "Petal/Runtime/AnnotationStrokePath.h"
#include "UI/WindowCommands.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vantrel {

namespace {

void drawStroke(QPainter& painter, const std::vector<QPointF>& points, const QColor& color, double width)
{
    if (points.size() < 2) return;
    QPen pen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(AnnotationStrokePath::path(points));
}

// Draws one finished or unfinished mark.
struct MarkPainter {
    QPainter& painter;
    void operator()(const AnnotationCanvas::Stroke& stroke) const
    {
        drawStroke(painter, stroke.points, stroke.color, stroke.lineWidth);
    }
    void operator()(const AnnotationCanvas::Box& box) const
    {
        painter.setPen(QPen(box.color, box.lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.rect);
    }
    void operator()(const AnnotationCanvas::Text& text) const
    {
        painter.setPen(text.color);
        painter.setFont(AnnotationCanvas::textFont(text.lineWidth));
        painter.drawText(AnnotationCanvas::textBounds(text), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         text.text);
    }
};

// The caret at the end of the text being typed.
QRectF caretOf(const AnnotationCanvas::Text& text)
{
    const QRectF bounds = AnnotationCanvas::textBounds(text);
    return QRectF(bounds.right() + 1, bounds.top(), 2, bounds.height());
}

}  // namespace

AnnotationCanvasView::AnnotationCanvasView(QRect frame, const QColor& color, double lineWidth, bool cut)
    : ScreenOverlayWindow(frame, false), canvas_(color, lineWidth), cut_(cut)
{
    setWindowTitle(QStringLiteral("Annotate"));
    setCursor(Qt::CrossCursor);
    setMouseTracking(false);
}

void AnnotationCanvasView::canvasChanged()
{
    if (!isEditing()) updateCut();
    update();
}

void AnnotationCanvasView::setEditing(bool editing)
{
    setClickThrough(!editing);
    pressed_ = false;
    if (editing) {
        parkedMarks_ = QImage();
        if (cut_ && hasBackdrop()) uncut();
    } else {
        backdrop_ = QImage();
        updateCut();
    }
    update();
}

void AnnotationCanvasView::setBackdrop(QImage backdrop)
{
    backdrop_ = std::move(backdrop);
    if (cut_ && isEditing()) uncut();
    update();
}

void AnnotationCanvasView::updateCut()
{
    if (!cut_) return;
    // Parked without a compositor: the window is the marks and nothing else.
    const double ratio = devicePixelRatioF();
    const QImage marks = renderMarks(ratio);
    cutTo(shapeOf(marks));
    parkedMarks_ = opaqueInside(marks);
    parkedMarks_.setDevicePixelRatio(ratio);
}

QImage AnnotationCanvasView::renderMarks(double ratio) const
{
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawMarks(painter);
    return image;
}

void AnnotationCanvasView::drawMarks(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const MarkPainter draw{painter};
    for (const AnnotationCanvas::Mark& mark : canvas_.marks()) std::visit(draw, mark);
    if (const auto box = canvas_.activeBox())
        draw(*box);
    else if (canvas_.mode() == AnnotationCanvas::Mode::pen)
        drawStroke(painter, canvas_.activePoints(), canvas_.color(), canvas_.lineWidth());
    if (const auto text = canvas_.openText()) {
        draw(*text);
        painter.fillRect(caretOf(*text), text->color);
    }
}

QRect AnnotationCanvasView::activeBoxArea() const
{
    const auto box = canvas_.activeBox();
    if (!box) return {};
    const double reach = box->lineWidth / 2 + 2;
    return box->rect.adjusted(-reach, -reach, reach, reach).toAlignedRect();
}

void AnnotationCanvasView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (cut_ && !isEditing()) {
        painter.drawImage(QPointF(0, 0), parkedMarks_);
        return;
    }
    if (cut_ && !backdrop_.isNull()) {
        const QRectF target(event->rect());
        const double scale = static_cast<double>(backdrop_.width()) / std::max(width(), 1);
        painter.drawImage(target, backdrop_,
                          QRectF(target.topLeft() * scale, target.size() * scale));
    } else
        painter.fillRect(event->rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    drawMarks(painter);
}

void AnnotationCanvasView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEditing()) return;
    pressed_ = true;
    if (!canvas_.press(event->position())) return;
    update();
    if (canvas_.isTyping()) emit typingStarted();
}

void AnnotationCanvasView::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_) return;
    if (!canvas_.drag(event->position())) return;
    if (canvas_.mode() == AnnotationCanvas::Mode::eraser) {
        update();
        return;
    }
    if (canvas_.mode() == AnnotationCanvas::Mode::box) {
        // Where the box was and where it is now.
        const QRect area = activeBoxArea();
        update(boxArea_.united(area));
        boxArea_ = area;
        return;
    }
    // A new point bends only the last two segments of the curve.
    const std::vector<QPointF>& points = canvas_.activePoints();
    double left = points.back().x();
    double right = left;
    double top = points.back().y();
    double bottom = top;
    for (std::size_t i = points.size() > 4 ? points.size() - 4 : 0; i < points.size(); ++i) {
        left = std::min(left, points[i].x());
        right = std::max(right, points[i].x());
        top = std::min(top, points[i].y());
        bottom = std::max(bottom, points[i].y());
    }
    // The curve may swing a little beyond its points.
    const double reach = canvas_.lineWidth() / 2 + 2 + (right - left + bottom - top) / 4;
    update(QRectF(QPointF(left, top), QPointF(right, bottom)).adjusted(-reach, -reach, reach, reach).toAlignedRect());
}

void AnnotationCanvasView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    const bool boxing = canvas_.mode() == AnnotationCanvas::Mode::box;
    // A finished stroke looks as it did while drawn; a box too small to keep goes.
    if (canvas_.release() && boxing) update(boxArea_);
    boxArea_ = QRect();
}

bool AnnotationCanvasView::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && isEditing()
        && static_cast<QKeyEvent*>(event)->keyCombination() == WindowCommands::quitKeys[0]) {
        event->accept();  // its press follows
        return true;
    }
    return ScreenOverlayWindow::event(event);
}

void AnnotationCanvasView::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
    emit keyTyped(event);
}

}  // namespace vantrel
