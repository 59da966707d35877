#include "UI/Inspector/SegmentedButtonRow.h"

#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace vantrel {

namespace {

constexpr double radius = 6;

// One segment: its title, on the accent tint while chosen.
class Segment final : public QAbstractButton {
public:
    Segment(const QString& title, QWidget* parent) : QAbstractButton(parent)
    {
        setText(title);
        setAccessibleName(title);
        setCheckable(true);
        setFont(VTTheme::systemFont(12, QFont::Medium));
        setFocusPolicy(Qt::TabFocus);
        setCursor(Qt::ArrowCursor);
    }

    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        return {metrics.horizontalAdvance(text()) + 20, metrics.height() + 10};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF face = QRectF(rect()).adjusted(2, 2, -2, -2);
        if (isChecked() || isDown()) {
            QPainterPath shape;
            shape.addRoundedRect(face, radius - 2, radius - 2);
            painter.fillPath(shape, isChecked() ? VTTheme::withOpacity(VTTheme::accent(), 0.28)
                                                : VTTheme::withOpacity(VTTheme::textMain(), 0.08));
            if (isChecked()) painter.strokePath(shape, QPen(VTTheme::withOpacity(VTTheme::accent(), 0.7), 1));
        }
        if (hasFocus()) {
            QPainterPath ring;
            ring.addRoundedRect(face, radius - 2, radius - 2);
            painter.strokePath(ring, QPen(VTTheme::withOpacity(VTTheme::accent(), 0.6), 1.5));
        }
        painter.setPen(VTTheme::textMain());
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

}  // namespace

SegmentedButtonRow::SegmentedButtonRow(const QStringList& titles, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(0);
    for (int i = 0; i < titles.size(); ++i) {
        auto* segment = new Segment(titles[i], this);
        // The click asks; the embedding view decides what is shown.
        connect(segment, &QAbstractButton::clicked, this, [this, i] {
            setCurrent(current_);
            emit segmentChosen(i);
        });
        row->addWidget(segment, 1);
        segments_.push_back(segment);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    observeTheme(this);
}

void SegmentedButtonRow::setCurrent(int index)
{
    current_ = index >= 0 && index < count() ? index : -1;
    for (int i = 0; i < count(); ++i) segments_[static_cast<std::size_t>(i)]->setChecked(i == current_);
}

void SegmentedButtonRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath track;
    track.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.fillPath(track, VTTheme::panelSoft());
    painter.strokePath(track, QPen(VTTheme::borderSubtle(), 1));
    // Hairlines between segments that are not chosen.
    painter.setPen(QPen(VTTheme::borderSubtle(), 1));
    for (int i = 1; i < count(); ++i) {
        if (i == current_ || i - 1 == current_) continue;
        const double x = segments_[static_cast<std::size_t>(i)]->geometry().left();
        painter.drawLine(QPointF(x, 6), QPointF(x, height() - 6));
    }
}

}  // namespace vantrel
