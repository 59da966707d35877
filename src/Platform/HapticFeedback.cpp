#include "Platform/HapticFeedback.h"

#include "Platform/Platform.h"

namespace vantrel::HapticFeedback {

void perform(HapticPattern pattern) { Platform::haptics().perform(pattern, HapticPerformanceTime::defaultTime); }

void alignment() { perform(HapticPattern::alignment); }

void levelChange() { perform(HapticPattern::generic); }

void selection() { perform(HapticPattern::alignment); }

}  // namespace vantrel::HapticFeedback
