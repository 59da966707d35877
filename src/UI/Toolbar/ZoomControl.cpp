#include "UI/Toolbar/ZoomControl.h"

#include "UI/Canvas/CanvasState.h"
#include "UI/ThemeObserver.h"
#include "UI/Icons/SymbolButton.h"
#include "UI/VTTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace vantrel {

ZoomControl::ZoomControl(CanvasState& canvas, QWidget* parent)
    : QWidget(parent),
      canvas_(canvas),
      zoomOut_(new SymbolButton("minus.magnifyingglass", 11, this)),
      label_(new QLabel(this)),
      zoomIn_(new SymbolButton("plus.magnifyingglass", 11, this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 4, 6, 4);
    row->setSpacing(6);
    row->addWidget(zoomOut_);
    row->addWidget(label_);
    row->addWidget(zoomIn_);
    zoomOut_->setAccessibleName(QStringLiteral("Zoom Out"));
    zoomIn_->setAccessibleName(QStringLiteral("Zoom In"));

    label_->setFont(VTTheme::fontLabel());
    label_->setAlignment(Qt::AlignCenter);
    label_->setTextFormat(Qt::PlainText);
    label_->setFixedWidth(44 + 16);  // 44 wide plus the 8-point insets on both sides
    label_->setContentsMargins(8, 4, 8, 4);

    connect(zoomOut_, &QAbstractButton::clicked, this, &ZoomControl::zoomOut);
    connect(zoomIn_, &QAbstractButton::clicked, this, &ZoomControl::zoomIn);
    connect(&canvas_, &CanvasState::changed, this, &ZoomControl::refresh);
    refresh();
    observeTheme(this, [this] { refresh(); });
}

QString ZoomControl::percentText(double zoom)
{
    const double percent = std::trunc(zoom * 100);
    return QString::number(static_cast<long long>(percent)) + QLatin1Char('%');
}

void ZoomControl::zoomOut() { step(0.9); }
void ZoomControl::zoomIn() { step(1.1); }

QString ZoomControl::labelText() const { return label_->text(); }

void ZoomControl::step(double factor)
{
    // Each step multiplies the zoom the last step asked for, not the one a
    // spring shows on its way there: two quick presses from 1.0 land on 0.81.
    const double zoom =
        std::min(CanvasState::maxZoom, std::max(CanvasState::minZoom, canvas_.targetZoom() * factor));
    canvas_.springView(zoom, std::nullopt, CanvasState::toolbarSpring);
}

void ZoomControl::refresh()
{
    // The zoom the view was set to, at once; the canvas shows the way there.
    label_->setText(percentText(canvas_.targetZoom()));
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, VTTheme::textMuted());
    label_->setPalette(palette);
    update();
}

void ZoomControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    VTTheme::paintGlassRoundedRect(painter, QRectF(rect()), 8, true);
    QPainterPath labelShape;
    labelShape.addRoundedRect(QRectF(label_->geometry()), 6, 6);
    painter.fillPath(labelShape, VTTheme::panelSoft());
}

}  // namespace vantrel
