#include "UI/Inspector/SegmentedPicker.h"

#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include <algorithm>

namespace vantrel {

namespace {

constexpr int inset = 2;
constexpr double cornerRadius = 7;

QString hex(const QColor& color) { return color.name(QColor::HexArgb); }

}  // namespace

SegmentedPicker::SegmentedPicker(QWidget* parent)
    : QWidget(parent), row_(new QHBoxLayout(this)), group_(new QButtonGroup(this))
{
    row_->setContentsMargins(inset, inset, inset, inset);
    row_->setSpacing(2);
    group_->setExclusive(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    restyle();
    observeTheme(this, [this] { restyle(); });
}

QAbstractButton* SegmentedPicker::addSegment(const QString& text, int value)
{
    auto* button = new QToolButton(this);
    button->setText(text);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    button->setCursor(Qt::ArrowCursor);
    button->setFont(VTTheme::systemFont(11));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    group_->addButton(button);
    row_->addWidget(button, 1);
    segments_.push_back({button, value});
    // Only a segment turning on is a choice: a click on the one that is on
    // changes nothing (the exclusive group keeps it on).
    connect(button, &QAbstractButton::toggled, this, [this, value](bool on) {
        if (on && !settingValue_) emit valueChosen(value);
    });
    restyle();
    return button;
}

QAbstractButton* SegmentedPicker::segment(int value) const
{
    for (const Segment& s : segments_)
        if (s.value == value) return s.button;
    return nullptr;
}

int SegmentedPicker::value() const
{
    for (const Segment& s : segments_)
        if (s.button->isChecked()) return s.value;
    return -1;
}

void SegmentedPicker::setValue(int value)
{
    settingValue_ = true;
    QAbstractButton* shown = segment(value);
    if (shown) {
        shown->setChecked(true);
    } else {
        // An exclusive group keeps one button on; let go of it for a moment.
        group_->setExclusive(false);
        for (const Segment& s : segments_) s.button->setChecked(false);
        group_->setExclusive(true);
    }
    settingValue_ = false;
}

void SegmentedPicker::restyle()
{
    setStyleSheet(
        QStringLiteral("QToolButton { background: transparent; color: %1; border: none; border-radius: 5px;"
                       " padding: 4px 3px; }"
                       "QToolButton:hover:!checked { background: %2; }"
                       "QToolButton:checked { background: %3; color: #ffffff; }"
                       "QToolButton:focus { border: 1px solid %4; }")
            .arg(hex(VTTheme::textMain()), hex(VTTheme::withOpacity(VTTheme::textMain(), 0.08)),
                 hex(VTTheme::accent()), hex(VTTheme::withOpacity(Qt::white, 0.5))));
}

void SegmentedPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter.fillPath(shape, VTTheme::withOpacity(VTTheme::bg(), 0.9));
    painter.strokePath(shape, QPen(VTTheme::borderSubtle(), 1));
}

}  // namespace vantrel
