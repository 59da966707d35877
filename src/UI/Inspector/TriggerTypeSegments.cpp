#include "UI/Inspector/TriggerTypeSegments.h"

namespace vantrel {

TriggerTypeSegments::TriggerTypeSegments(QWidget* parent) : SegmentedPicker(parent)
{
    for (TriggerUIType type : TriggerUITypes::allCases())
        addSegment(QString::fromUtf8(TriggerUITypes::label(type).data()), static_cast<int>(type));
    connect(this, &SegmentedPicker::valueChosen, this,
            [this](int value) { emit typeChosen(static_cast<TriggerUIType>(value)); });
}

}  // namespace vantrel
