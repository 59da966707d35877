#include "UI/Inspector/PathTextField.h"

#include "UI/Inspector/StoredValueLineEdit.h"
#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

namespace vantrel {

namespace {

constexpr double cornerRadius = 8;

}  // namespace

PathTextField::PathTextField(const QString& placeholder, QWidget* parent) : QWidget(parent), edit_(new StoredValueLineEdit(this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    row->addWidget(edit_);
    edit_->setPlaceholderText(placeholder);
    edit_->setFrame(false);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(11);
    edit_->setFont(mono);
    auto restyle = [this] {
        edit_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: %1; border: none; padding: 0;"
                                            " selection-background-color: %2; selection-color: %3; }")
                                 .arg(VTTheme::textMain().name(QColor::HexArgb),
                                      VTTheme::selection().name(QColor::HexArgb),
                                      VTTheme::selectionInk(VTTheme::panelSoft()).name(QColor::HexArgb)));
        QPalette p = edit_->palette();
        p.setColor(QPalette::PlaceholderText, VTTheme::withOpacity(VTTheme::textMuted(), 0.8));
        edit_->setPalette(p);
    };
    restyle();
    observeTheme(this, restyle);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusProxy(edit_);
    edit_->installEventFilter(this);
}

bool PathTextField::eventFilter(QObject* watched, QEvent* event)
{
    // The focus ring is ours to draw.
    if (watched == edit_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) update();
    return QWidget::eventFilter(watched, event);
}

void PathTextField::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    VTTheme::paintGlassBackground(painter, shape, true);
    if (edit_->hasFocus()) {
        QPainterPath ring;
        ring.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
        painter.strokePath(ring, QPen(VTTheme::withOpacity(VTTheme::accent(), 0.8), 1));
    }
}

}  // namespace vantrel
