#include "Petal/Editor/StepperRow.h"

#include "Petal/Editor/PetalEditorStyle.h"
#include "UI/ReadableBorderedButton.h"

#include <QHBoxLayout>
#include <QLabel>

namespace vantrel {

StepperRow::StepperRow(const QString& title, int minimum, int maximum, QWidget* parent)
    : QWidget(parent), minimum_(minimum), maximum_(maximum)
{
    setObjectName(title);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(PetalEditorStyle::label(title, PetalEditorStyle::subheadline()));
    row->addStretch();
    valueLabel_ = PetalEditorStyle::mutedLabel(QString(), PetalEditorStyle::subheadline());
    valueLabel_->setObjectName(QStringLiteral("value"));
    row->addWidget(valueLabel_);
    auto* minus = new ReadableBorderedButton(QStringLiteral("−"));
    auto* plus = new ReadableBorderedButton(QStringLiteral("+"));
    minus->setObjectName(QStringLiteral("decrement"));
    plus->setObjectName(QStringLiteral("increment"));
    minus->setAccessibleName(title + QStringLiteral(" down"));
    plus->setAccessibleName(title + QStringLiteral(" up"));
    minus_ = minus;
    plus_ = plus;
    row->addWidget(minus_);
    row->addWidget(plus_);
    connect(minus_, &QAbstractButton::clicked, this, [this] { emit valueEdited(value_ - 1); });
    connect(plus_, &QAbstractButton::clicked, this, [this] { emit valueEdited(value_ + 1); });
    setValue(minimum);
}

void StepperRow::setValue(long long value)
{
    value_ = value;
    valueLabel_->setText(valueText());
    minus_->setEnabled(value_ > minimum_);
    plus_->setEnabled(value_ < maximum_);
}

QString StepperRow::valueText() const { return QString::number(value_); }

}  // namespace vantrel
