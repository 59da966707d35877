#include "UI/Inspector/TriggerTypeSegments.h"

#include "UI/VTTheme.h"

namespace vantrel {

namespace {

// In the order of TriggerUITypes::allCases(), which the segment indexes follow.
QStringList labels()
{
    QStringList titles;
    for (TriggerUIType type : TriggerUITypes::allCases()) titles << QString::fromUtf8(TriggerUITypes::label(type).data());
    return titles;
}

}  // namespace

TriggerTypeSegments::TriggerTypeSegments(QWidget* parent) : SegmentedPicker(labels(), parent)
{
    setFont(VTTheme::systemFont(11));
    setType(shown_);
    connect(this, &SegmentedPicker::chosen, this, [this](int index) {
        const auto type = static_cast<TriggerUIType>(index);
        if (type != shown_) emit typeChosen(type);
    });
}

void TriggerTypeSegments::setType(TriggerUIType type)
{
    shown_ = type;
    setCurrentIndex(static_cast<int>(type));
}

}  // namespace vantrel
