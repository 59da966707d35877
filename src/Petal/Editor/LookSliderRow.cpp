#include "Petal/Editor/LookSliderRow.h"

#include "Petal/Editor/PetalEditorStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vantrel {

LookSliderRow::LookSliderRow(const QString& title, double minimum, double maximum, Formatter format,
                             const QString& help, QWidget* parent)
    : QWidget(parent), minimum_(minimum), maximum_(maximum), format_(std::move(format))
{
    setObjectName(title);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    title_ = PetalEditorStyle::label(title, PetalEditorStyle::subheadline());
    valueLabel_ = PetalEditorStyle::mutedLabel(QString(), PetalEditorStyle::subheadline());
    valueLabel_->setObjectName(QStringLiteral("value"));
    header->addWidget(title_);
    header->addStretch();
    header->addWidget(valueLabel_);
    column->addLayout(header);

    slider_ = new QSlider(Qt::Horizontal);
    slider_->setRange(0, steps);
    slider_->setFocusPolicy(Qt::StrongFocus);
    PetalEditorStyle::styleSlider(slider_);
    column->addWidget(slider_);
    connect(slider_, &QSlider::valueChanged, this, [this](int position) {
        if (!showing_) emit valueEdited(valueAt(position, minimum_, maximum_));
    });

    if (!help.isEmpty()) column->addWidget(PetalEditorStyle::wrappingNote(help, PetalEditorStyle::caption2()));
    setHeaderFont(PetalEditorStyle::subheadline());
    setValue(minimum);
}

void LookSliderRow::setHeaderFont(const QFont& font)
{
    title_->setFont(font);
    // The system font's digits share one width, so the value does not jitter.
    valueLabel_->setFont(font);
}

void LookSliderRow::setEndCaptions(const QString& low, const QString& high)
{
    if (!ends_) {
        ends_ = new QWidget;
        auto* row = new QHBoxLayout(ends_);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(PetalEditorStyle::mutedLabel(low, PetalEditorStyle::caption2()));
        row->addStretch();
        row->addWidget(PetalEditorStyle::mutedLabel(high, PetalEditorStyle::caption2()));
        static_cast<QVBoxLayout*>(layout())->insertWidget(2, ends_);
    }
}

void LookSliderRow::setValue(double value)
{
    value_ = value;
    valueLabel_->setText(valueText());
    showing_ = true;
    slider_->setValue(position(value, minimum_, maximum_));
    showing_ = false;
}

QString LookSliderRow::valueText() const { return format_ ? format_(value_) : QString::number(value_); }

int LookSliderRow::position(double value, double minimum, double maximum)
{
    if (!(maximum > minimum) || std::isnan(value)) return 0;
    const double fraction = std::clamp((value - minimum) / (maximum - minimum), 0.0, 1.0);
    return static_cast<int>(std::lround(fraction * steps));
}

double LookSliderRow::valueAt(int position, double minimum, double maximum)
{
    const double fraction = static_cast<double>(std::clamp(position, 0, steps)) / steps;
    return minimum + fraction * (maximum - minimum);
}

}  // namespace vantrel
