#include "UI/Main/SaveToastView.h"

#include "UI/Icons/SymbolIcon.h"
#include "UI/SoftShadow.h"
#include "UI/VTTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace vantrel {

namespace {

class CheckMark : public QWidget {
public:
    explicit CheckMark(QWidget* parent) : QWidget(parent) { setFixedSize(24, 24); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        SymbolIcon::paint(painter, QRectF(rect()), "checkmark.circle.fill", QColor(52, 199, 89, 217), 22);
    }
};

}  // namespace

SaveToastView::SaveToastView(QWidget* parent)
    : QWidget(parent), message_(new QLabel(this)), detail_(new QLabel(this))
{
    for (QLabel* label : {message_, detail_}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    message_->setFont(VTTheme::systemFont(13, QFont::DemiBold));
    detail_->setFont(VTTheme::systemFont(11));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(shadowMarginX + 16, shadowMarginTop + 12, shadowMarginX + 16, shadowMarginBottom + 12);
    row->setSpacing(12);
    row->addWidget(new CheckMark(this), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(message_);
    texts->addWidget(detail_);
    row->addLayout(texts);
}

void SaveToastView::setEvent(const SaveConfirmationEvent& event)
{
    restyle();  // each notice is drawn in the theme of its moment
    message_->setText(event.message);
    detail_->setText(QStringLiteral("Saved to ") + event.detail);
    // Short texts stay on one line; long ones widen the card up to a limit
    // and then wrap.
    for (QLabel* label : {message_, detail_}) {
        const int natural = QFontMetrics(label->font()).horizontalAdvance(label->text()) + 2;
        label->setMinimumWidth(std::min(natural, maximumTextWidth));
    }
    adjustSize();
}

QString SaveToastView::messageText() const { return message_->text(); }
QString SaveToastView::detailText() const { return detail_->text(); }

void SaveToastView::restyle()
{
    QPalette p = message_->palette();
    p.setColor(QPalette::WindowText, VTTheme::textMain());
    message_->setPalette(p);
    p.setColor(QPalette::WindowText, VTTheme::textMuted());
    detail_->setPalette(p);
}

void SaveToastView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF cardRect = QRectF(rect()).adjusted(shadowMarginX + 0.5, shadowMarginTop + 0.5, -shadowMarginX - 0.5,
                                                    -shadowMarginBottom - 0.5);
    QPainterPath card;
    card.addRoundedRect(cardRect, 12, 12);
    SoftShadow::paint(painter, card, QColor(0, 0, 0, 51), 10, {0, 6});
    VTTheme::paintGlassBackground(painter, card, true);
    painter.strokePath(card, QPen(VTTheme::withOpacity(VTTheme::borderSubtle(), 0.4), 1));
}

}  // namespace vantrel
