#include "Petal/Editor/DisclosureGroup.h"

#include "Petal/Editor/PetalEditorStyle.h"
#include "UI/Icons/SymbolIcon.h"
#include "UI/VTTheme.h"

#include <QAbstractButton>
#include <QPainter>
#include <QVBoxLayout>

namespace vantrel {

// The clickable title row: a chevron (right while collapsed, down while
// expanded) and the title.
class DisclosureHeader final : public QAbstractButton {
public:
    explicit DisclosureHeader(const QString& title)
    {
        setText(title);
        setCheckable(true);
        setFont(PetalEditorStyle::title3());
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    }
    QSize sizeHint() const override { return {QFontMetrics(font()).horizontalAdvance(text()) + 28, 26}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        SymbolIcon::paint(painter, QRectF(0, 0, 18, height()), isChecked() ? "chevron.down" : "chevron.right",
                          VTTheme::textMuted(), 16);
        painter.setPen(VTTheme::textMain());
        painter.setFont(font());
        painter.drawText(QRectF(24, 0, width() - 24, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
        if (hasFocus()) {
            painter.setPen(QPen(VTTheme::withOpacity(VTTheme::accent(), 0.6), 1));
            painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        }
    }
};

DisclosureGroup::DisclosureGroup(const QString& title, QWidget* parent)
    : QWidget(parent), header_(new DisclosureHeader(title)), content_(new QWidget)
{
    setObjectName(title);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(header_);
    contentLayout_ = new QVBoxLayout(content_);
    contentLayout_->setContentsMargins(0, 0, 0, 0);
    contentLayout_->setSpacing(12);
    column->addWidget(content_);
    content_->hide();
    connect(header_, &QAbstractButton::toggled, content_, &QWidget::setVisible);
}

bool DisclosureGroup::isExpanded() const { return header_->isChecked(); }

void DisclosureGroup::setExpanded(bool expanded) { header_->setChecked(expanded); }

QWidget* DisclosureGroup::header() const { return header_; }

}  // namespace vantrel
