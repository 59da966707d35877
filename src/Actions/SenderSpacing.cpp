#include "Actions/SenderSpacing.h"

namespace vantrel {

void SenderSpacing::waitAndMark(SenderClock& clock)
{
    if (lastEventTime_) {
        const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(clock.now() - *lastEventTime_);
        if (elapsed >= std::chrono::microseconds{0} && elapsed < interval_) clock.sleep(interval_ - elapsed);
    }
    lastEventTime_ = clock.now();
}

}  // namespace vantrel
