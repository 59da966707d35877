#include "TavlinTheme/ViewModifiers/ThemedViewModifiers.h"

#include "TavlinTheme/ViewModifiers/ThemeEnvironment.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace tavlin {

QColor ThemedSurface::background(const Theme& theme, SurfaceStyle style)
{
    const Look& look = theme.look();
    switch (style) {
    case SurfaceStyle::primary: return look.surface();
    case SurfaceStyle::secondary: return look.surfaceSecondary();
    case SurfaceStyle::elevated: return look.surfaceElevated();
    case SurfaceStyle::pressed: return look.surfacePressed();
    }
    return look.surface();
}

QColor ThemedSurface::foreground(const Theme& theme) { return theme.look().textPrimary(); }

QColor ThemedText::foreground(const Theme& theme, TextStyle style)
{
    const Look& look = theme.look();
    switch (style) {
    case TextStyle::primary: return look.textPrimary();
    case TextStyle::secondary: return look.textSecondary();
    case TextStyle::tertiary: return look.textTertiary();
    case TextStyle::disabled: return look.textDisabled();
    }
    return look.textPrimary();
}

QColor ThemedAccent::foreground(const Theme& theme, bool isPrimary)
{
    return isPrimary ? theme.look().accent() : theme.look().accentSecondary();
}

ContainerDecoration themedContainerDecoration(const Theme& theme)
{
    return theme.feel().applyToContainer(theme.look());
}

ButtonDecoration themedButtonDecoration(const Theme& theme, bool isPressed)
{
    return theme.feel().applyToButton(theme.look(), isPressed);
}

InteractiveDecoration themedInteractiveDecoration(const Theme& theme, bool isActive)
{
    return theme.feel().applyToInteractive(theme.look(), isActive);
}

void paintContainer(QPainter& painter, const QRectF& rect, const ContainerDecoration& decoration)
{
    if (decoration.background.isEmpty() && decoration.outline.isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(rect, decoration.cornerRadius, decoration.cornerRadius);
    // Shadows as a few widening translucent layers: soft enough without a blur pass.
    for (const FeelShadow& shadow : decoration.backgroundShadows) {
        constexpr int layers = 4;
        for (int i = layers; i >= 1; --i) {
            const double grow = shadow.radius * i / layers / 2;
            QColor c = shadow.color;
            c.setAlphaF(c.alphaF() / layers);
            QPainterPath layer;
            layer.addRoundedRect(rect.translated(shadow.offset).adjusted(-grow, -grow, grow, grow),
                                 decoration.cornerRadius + grow, decoration.cornerRadius + grow);
            painter.fillPath(layer, c);
        }
    }
    decoration.background.paint(painter, shape);
    if (!decoration.outline.isEmpty() && decoration.outlineWidth > 0)
        painter.strokePath(shape, QPen(QBrush(decoration.outline.gradient(rect)), decoration.outlineWidth));
    painter.restore();
}

void paintButtonWash(QPainter& painter, const QRectF& rect, const ButtonDecoration& decoration)
{
    if (!decoration.wash || decoration.wash->fill.alpha() == 0) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(rect, decoration.wash->cornerRadius, decoration.wash->cornerRadius);
    painter.fillPath(shape, decoration.wash->fill);
    painter.restore();
}

namespace {

// Paints a feel decoration behind a widget's own painting.
class DecorationPainter : public QObject {
public:
    enum class Kind { container, button };
    DecorationPainter(QWidget* widget, Kind kind) : QObject(widget), widget_(widget), kind_(kind)
    {
        widget->installEventFilter(this);
    }
    bool pressed = false;

    static DecorationPainter* on(QWidget* widget, Kind kind)
    {
        for (QObject* child : widget->children())
            if (auto* p = dynamic_cast<DecorationPainter*>(child); p && p->kind_ == kind) return p;
        return new DecorationPainter(widget, kind);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget_ && event->type() == QEvent::Paint) {
            QPainter painter(widget_);
            const Theme theme = ThemeEnvironment::theme(widget_);
            const QRectF r = QRectF(widget_->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
            if (kind_ == Kind::container)
                paintContainer(painter, r, themedContainerDecoration(theme));
            else
                paintButtonWash(painter, r, themedButtonDecoration(theme, pressed));
        }
        return false;
    }

private:
    QWidget* widget_;
    Kind kind_;
};

void setForeground(QWidget* widget, const QColor& color)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    p.setColor(QPalette::ButtonText, color);
    widget->setPalette(p);
}

}  // namespace

void themedContainer(QWidget* widget)
{
    DecorationPainter::on(widget, DecorationPainter::Kind::container);
    widget->update();
}

void themedButton(QWidget* widget, bool isPressed)
{
    // The wash is painted; scale, opacity and brightness are values for a
    // widget that paints itself (themedButtonDecoration).
    DecorationPainter::on(widget, DecorationPainter::Kind::button)->pressed = isPressed;
    widget->update();
}

void themedInteractive(QWidget* widget, bool isActive)
{
    const InteractiveDecoration d = themedInteractiveDecoration(ThemeEnvironment::theme(widget), isActive);
    if (d.foreground) setForeground(widget, *d.foreground);
    if (d.shadow) {
        auto* glow = new QGraphicsDropShadowEffect(widget);
        glow->setColor(d.shadow->color);
        glow->setBlurRadius(d.shadow->radius * 2);
        glow->setOffset(d.shadow->offset);
        widget->setGraphicsEffect(glow);
    } else if (qobject_cast<QGraphicsDropShadowEffect*>(widget->graphicsEffect())) {
        widget->setGraphicsEffect(nullptr);
    }
}

void themedSurface(QWidget* widget, ThemedSurface::SurfaceStyle style)
{
    const Theme theme = ThemeEnvironment::theme(widget);
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, ThemedSurface::background(theme, style));
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
    setForeground(widget, ThemedSurface::foreground(theme));
}

void themedText(QWidget* widget, ThemedText::TextStyle style)
{
    setForeground(widget, ThemedText::foreground(ThemeEnvironment::theme(widget), style));
}

void themedAccent(QWidget* widget, bool isPrimary)
{
    setForeground(widget, ThemedAccent::foreground(ThemeEnvironment::theme(widget), isPrimary));
}

}  // namespace tavlin
