#include "UI/Inspector/ListeningButton.h"

#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QHideEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace vantrel {

const QColor ListeningButton::listeningTint = QColor(0x0A, 0x84, 0xFF);

ListeningButton::ListeningButton(const QString& idleTitle, QWidget* parent)
    : QAbstractButton(parent), idleTitle_(idleTitle)
{
    setText(idleTitle_);
    setFont(VTTheme::systemFont(12, QFont::DemiBold));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::ArrowCursor);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (listening_)
            stopListening();
        else
            startListening();
    });
    observeTheme(this);
}

QString ListeningButton::listeningTitle() { return tr("Listening\u2026"); }

void ListeningButton::startListening()
{
    stopListening();
    setListening(true);
    if (!beginListening()) stopListening();
}

void ListeningButton::stopListening()
{
    endListening();
    setListening(false);
}

void ListeningButton::setListening(bool listening)
{
    if (listening_ == listening) return;
    listening_ = listening;
    setText(listening ? listeningTitle() : idleTitle_);
    update();
    emit listeningChanged(listening);
}

void ListeningButton::capture(std::function<void()> deliver)
{
    stopListening();
    QTimer::singleShot(0, this, std::move(deliver));
}

void ListeningButton::hideEvent(QHideEvent* event)
{
    // A window that is only minimised keeps its controls: the user may be
    // uncovering what they want to click or type into.
    if (!event->spontaneous()) stopListening();
    QAbstractButton::hideEvent(event);
}

void ListeningButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled()) stopListening();
    QAbstractButton::changeEvent(event);
}

QSize ListeningButton::sizeHint() const
{
    // Wide enough for both titles, so the row does not move as it toggles.
    const QFontMetrics metrics(font());
    const int text = std::max(metrics.horizontalAdvance(idleTitle_), metrics.horizontalAdvance(listeningTitle()));
    return {text + 24, metrics.height() + 10};
}

void ListeningButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) painter.setOpacity(0.45);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    const QColor fill = listening_ ? listeningTint : VTTheme::accent();
    painter.fillPath(shape, isDown() ? VTTheme::withOpacity(fill, 0.8) : fill);
    const QColor ink = VTTheme::inkOn(fill);
    if (listening_) {
        // An inner ring, so listening shows also where the accent is blue.
        QPainterPath ring;
        ring.addRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), 4, 4);
        painter.strokePath(ring, QPen(VTTheme::withOpacity(ink, 0.55), 1.5));
    }
    if (hasFocus()) painter.strokePath(shape, QPen(VTTheme::withOpacity(ink, 0.5), 1));
    painter.setPen(ink);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace vantrel
