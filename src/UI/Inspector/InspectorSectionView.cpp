#include "UI/Inspector/InspectorSectionView.h"

#include "UI/Icons/SymbolIcon.h"
#include "UI/Icons/SymbolView.h"
#include "UI/ThemedLabel.h"
#include "UI/VTPanelStyle.h"
#include "UI/VTTheme.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// The body: the panel look behind the content.
class SectionBody : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        VTPanelStyle{InspectorSectionView::cornerRadius, InspectorSectionView::shadowRadius,
                     InspectorSectionView::shadowY}
            .paintBody(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

}  // namespace

InspectorSectionView::InspectorSectionView(InspectorSection section, const QString& title, std::string icon,
                                           QWidget* content, QWidget* parent)
    : QWidget(parent),
      section_(section),
      title_(new ThemedLabel(title, 13, QFont::DemiBold)),
      body_(new SectionBody(this)),
      content_(content)
{
    setObjectName(QString::fromUtf8(InspectorSections::rawValue(section).data()));
    title_->setAccessibleName(title);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(4, 0, 4, 0);
    header->setSpacing(8);
    auto* symbol = new SymbolView(std::move(icon), 15, [] { return VTTheme::accent(); }, QSize(16, 18));
    header->addWidget(symbol);
    header->addWidget(title_);
    header->addStretch(1);
    column->addLayout(header);

    bodyLayout_ = new QVBoxLayout(body_);
    bodyLayout_->setContentsMargins(12, 12, 12, 12);
    bodyLayout_->setSpacing(12);
    bodyLayout_->addWidget(content_);
    column->addWidget(body_);
}

QString InspectorSectionView::title() const { return title_->text(); }

void InspectorSectionView::setContent(QWidget* content)
{
    if (content == content_) return;
    bodyLayout_->removeWidget(content_);
    content_->hide();
    content_->deleteLater();
    content_ = content;
    bodyLayout_->addWidget(content_);
    content_->show();
}

QRect InspectorSectionView::bodyGeometry() const { return body_->geometry(); }

void InspectorSectionView::setDimmed(bool dimmed)
{
    if (!dimmed) {
        setGraphicsEffect(nullptr);
        return;
    }
    auto* effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(0.6);
    setGraphicsEffect(effect);
}

void InspectorSectionView::paintEvent(QPaintEvent*)
{
    // The grip over the top trailing corner.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF grip(width() - 8 - 14, 4, 14, 14);
    SymbolIcon::paint(painter, grip, "line.3.horizontal", VTTheme::withOpacity(VTTheme::textMuted(), 0.5), 13);
}

}  // namespace vantrel
