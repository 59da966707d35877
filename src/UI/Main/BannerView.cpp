#include "UI/Main/BannerView.h"

#include "UI/Icons/SymbolIcon.h"
#include "UI/ReadableBorderedButton.h"
#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace vantrel {

namespace {

const QColor systemYellow(255, 204, 0);

// The banner's symbol: 16-point semibold, in the standard yellow.
class BannerIcon : public QWidget {
public:
    BannerIcon(std::string symbol, QWidget* parent) : QWidget(parent), symbol_(std::move(symbol)) { setFixedSize(22, 22); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        SymbolIcon::paint(painter, QRectF(rect()), symbol_, systemYellow, 20);
    }

private:
    std::string symbol_;
};

}  // namespace

BannerView::BannerView(std::string icon, const QString& title, const QString& message, QWidget* parent)
    : QWidget(parent),
      icon_(std::move(icon)),
      title_(new QLabel(title, this)),
      message_(new QLabel(message, this)),
      buttons_(new QHBoxLayout)
{
    for (QLabel* label : {title_, message_}) {
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
    }
    title_->setFont(VTTheme::systemFont(13, QFont::DemiBold));
    message_->setFont(VTTheme::systemFont(11));
    message_->setWordWrap(true);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    row->addWidget(new BannerIcon(icon_, this), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(title_);
    texts->addWidget(message_);
    row->addLayout(texts, 1);
    buttons_->setSpacing(8);
    row->addLayout(buttons_);

    restyle();
    observeTheme(this, [this] { restyle(); });
}

QAbstractButton* BannerView::addButton(const QString& label)
{
    auto* button = new ReadableBorderedButton(label, this);
    buttons_->addWidget(button, 0, Qt::AlignVCenter);
    buttonList_.append(button);
    return button;
}

QString BannerView::title() const { return title_->text(); }
QString BannerView::message() const { return message_->text(); }

QStringList BannerView::buttonLabels() const
{
    QStringList labels;
    for (const QAbstractButton* b : buttonList_) labels << b->text();
    return labels;
}

QAbstractButton* BannerView::button(const QString& label) const
{
    for (QAbstractButton* b : buttonList_)
        if (b->text() == label) return b;
    return nullptr;
}

void BannerView::restyle()
{
    QPalette p = title_->palette();
    p.setColor(QPalette::WindowText, VTTheme::textMain());
    title_->setPalette(p);
    p.setColor(QPalette::WindowText, VTTheme::textMuted());
    message_->setPalette(p);
}

void BannerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    VTTheme::paintGlassBackground(painter, card, true);
    painter.strokePath(card, QPen(VTTheme::withOpacity(VTTheme::borderSubtle(), 0.4), 1));
}

}  // namespace vantrel
