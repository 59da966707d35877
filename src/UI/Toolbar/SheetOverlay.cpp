#include "UI/Toolbar/SheetOverlay.h"

#include "UI/VTTheme.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>

namespace vantrel {

namespace {

constexpr double cardRadius = 12;

// A line when a sheet is put over its view and when it is done, named by its
// card (a card's title): what was asked, and when. Enable it with
// QT_LOGGING_RULES="vantrel.sheet.debug=true".
Q_LOGGING_CATEGORY(sheetLog, "vantrel.sheet", QtInfoMsg)

}  // namespace

SheetOverlay::SheetOverlay(QWidget* card, QWidget* host) : QWidget(host), card_(card)
{
    card_->setParent(this);
    setGeometry(host->rect());
    host->installEventFilter(this);
    for (QWidget* beneath : host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (beneath == this || beneath->isWindow() || !beneath->isEnabled()) continue;
        beneath->setEnabled(false);
        disabled_.append(beneath);
    }
    setFocusPolicy(Qt::StrongFocus);
    raise();
    show();
}

SheetOverlay::~SheetOverlay() { enableBeneath(); }

void SheetOverlay::enableBeneath()
{
    for (const QPointer<QWidget>& beneath : std::as_const(disabled_))
        if (beneath) beneath->setEnabled(true);
    disabled_.clear();
}

void SheetOverlay::showEvent(QShowEvent* event)
{
    qCDebug(sheetLog).noquote() << "shown:" << card_->objectName();
    QWidget::showEvent(event);
}

void SheetOverlay::hideEvent(QHideEvent* event)
{
    // Hidden itself, not with its window: the sheet is done.
    if (isHidden()) {
        enableBeneath();
        qCDebug(sheetLog).noquote() << "done:" << card_->objectName();
    }
    QWidget::hideEvent(event);
}

bool SheetOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void SheetOverlay::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        emit cancelRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SheetOverlay::dismiss()
{
    hide();
    deleteLater();
}

void SheetOverlay::resizeEvent(QResizeEvent*) { placeCard(); }

void SheetOverlay::placeCard()
{
    const QSize size = card_->sizeHint().boundedTo(this->size());
    card_->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}

void SheetOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(0, 0, 0, 110));
    const QRectF card = QRectF(card_->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    for (int i = 1; i <= 6; ++i) {  // a soft shadow under the card
        QPainterPath ring;
        ring.addRoundedRect(card.adjusted(-i, -i + 3, i, i + 3), cardRadius + i, cardRadius + i);
        painter.fillPath(ring, QColor(0, 0, 0, 14));
    }
    QPainterPath shape;
    shape.addRoundedRect(card, cardRadius, cardRadius);
    painter.fillPath(shape, VTTheme::panel());
    VTTheme::paintGlassBackground(painter, shape, false);
    painter.strokePath(shape, QPen(VTTheme::withOpacity(VTTheme::borderSubtle(), 0.8), 1));
}

}  // namespace vantrel
