#include "UI/ThemedGroupBox.h"

#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace vantrel {

ThemedGroupBox::ThemedGroupBox(const QString& title, QWidget* parent)
    : QWidget(parent), title_(new QLabel(title, this)), content_(new QVBoxLayout)
{
    title_->setTextFormat(Qt::PlainText);
    title_->setFont(VTTheme::fontLabel());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    column->addWidget(title_);
    title_->setVisible(!title.isEmpty());
    content_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(content_);
    restyle();
    observeTheme(this, [this] { restyle(); });
}

QString ThemedGroupBox::title() const { return title_->text(); }

void ThemedGroupBox::setTitleFont(const QFont& font) { title_->setFont(font); }

void ThemedGroupBox::restyle()
{
    QPalette palette = title_->palette();
    palette.setColor(QPalette::WindowText, VTTheme::textMain());
    title_->setPalette(palette);
}

void ThemedGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(r, 8, 8);
    VTTheme::paintGlassBackground(painter, shape, true);
    painter.strokePath(shape, QPen(VTTheme::withOpacity(VTTheme::borderSubtle(), 0.3), 1));
}

}  // namespace vantrel
