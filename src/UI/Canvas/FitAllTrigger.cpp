#include "UI/Canvas/FitAllTrigger.h"

namespace vantrel {

void FitAllTrigger::setValue(bool value)
{
    if (value == value_) return;
    value_ = value;
    emit valueChanged(value_);
}

}  // namespace vantrel
