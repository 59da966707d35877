#include "Petal/Editor/LookColorRow.h"

#include "Petal/Editor/PetalEditorStyle.h"
#include "UI/Settings/ColorPickerButton.h"

#include <QHBoxLayout>
#include <QLabel>

namespace vantrel {

LookColorRow::LookColorRow(const QString& title, QWidget* parent) : QWidget(parent), well_(new ColorPickerButton)
{
    setObjectName(title);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(PetalEditorStyle::label(title, PetalEditorStyle::subheadline()));
    row->addStretch();
    well_->setAccessibleName(title);
    well_->setFixedSize(44, 24);
    row->addWidget(well_);
    connect(well_, &ColorPickerButton::colorPicked, this, &LookColorRow::colorPicked);
}

void LookColorRow::setColor(const QColor& color) { well_->setColor(color); }

QColor LookColorRow::color() const { return well_->color(); }

}  // namespace vantrel
