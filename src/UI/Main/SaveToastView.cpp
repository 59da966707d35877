#include "UI/Main/SaveToastView.h"

#include "UI/Icons/SymbolIcon.h"
#include "UI/TextFitting.h"
#include "UI/VTTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace vantrel {

namespace {

constexpr double cornerRadius = 12;
constexpr int inset = 16;
constexpr int markWidth = 24;
constexpr int spacing = 12;

class Mark : public QWidget {
public:
    Mark(const std::string& symbol, QWidget* parent) : QWidget(parent), symbol_(symbol)
    {
        setFixedSize(markWidth, markWidth);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool saved = symbol_ == "checkmark.circle.fill";
        SymbolIcon::paint(painter, QRectF(rect()), symbol_, saved ? QColor(52, 199, 89, 217) : QColor(255, 159, 10), 22);
    }

private:
    const std::string& symbol_;
};

}  // namespace

SaveToastView::SaveToastView(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::WindowTransparentForInput),
      symbol_("checkmark.circle.fill"),
      mark_(new Mark(symbol_, this)),
      message_(new QLabel(this)),
      detail_(new QLabel(this))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QLabel* label : {message_, detail_}) label->setTextFormat(Qt::PlainText);
    message_->setFont(VTTheme::systemFont(13, QFont::DemiBold));
    detail_->setFont(VTTheme::systemFont(11));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(inset, 12, inset, 12);
    row->setSpacing(spacing);
    row->addWidget(mark_, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(message_);
    texts->addWidget(detail_);
    row->addLayout(texts);
}

void SaveToastView::setEvent(const SaveConfirmationEvent& event)
{
    present("checkmark.circle.fill", event.message, QStringLiteral("Saved to ") + event.detail);
}

void SaveToastView::setWarning(const QString& message, const QString& detail)
{
    present("exclamationmark.triangle.fill", message, detail);
}

void SaveToastView::present(std::string symbol, const QString& message, const QString& detail)
{
    symbol_ = std::move(symbol);
    fullMessage_ = message;
    fullDetail_ = detail;
    restyle();  // each notice is drawn in the theme of its moment
    mark_->update();
    fitTexts();
}

void SaveToastView::setMaximumCardWidth(int width)
{
    if (width == maximumCardWidth_) return;
    maximumCardWidth_ = width;
    fitTexts();
}

void SaveToastView::fitTexts()
{
    // Short texts stay on one line; long ones widen the card up to a limit.
    // The message (which holds a graph's name, of any length) stays on one
    // line, the detail takes two; what does not fit is cut with an ellipsis.
    // The lines are broken here and nowhere else, so that each label is
    // exactly as tall as its lines and the two never run into each other.
    const int room = std::clamp(maximumCardWidth_ - 2 * inset - markWidth - spacing, 40, maximumTextWidth);
    for (auto [label, text, lines] : {std::tuple{message_, &fullMessage_, 1}, std::tuple{detail_, &fullDetail_, 2}}) {
        label->setText(TextFitting::breakIntoLines(*text, label->font(), room, lines));
        label->setFixedWidth(TextFitting::lineWidth(*text, label->font(), room) + 2);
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

void SaveToastView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A window of its own is opaque where no compositor blends it: it is cut
    // to the card's rounded shape.
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    setMask(QRegion(card.toFillPolygon().toPolygon()));
}

void SaveToastView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF cardRect = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath card;
    card.addRoundedRect(cardRect, cornerRadius, cornerRadius);
    painter.fillPath(card, VTTheme::panel());
    VTTheme::paintGlassBackground(painter, card, true);
    painter.strokePath(card, QPen(VTTheme::withOpacity(VTTheme::borderSubtle(), 0.8), 1));
}

}  // namespace vantrel
