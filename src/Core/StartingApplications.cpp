#include "Core/StartingApplications.h"

#include <mutex>
#include <optional>

namespace vantrel {

namespace {

struct State {
    std::mutex mutex;
    std::function<StartingApplications()> source;
    std::optional<StartingApplications> answer;
};

State& state()
{
    static State shared;
    return shared;
}

}  // namespace

StartingApplications StartingApplications::current()
{
    State& s = state();
    const std::lock_guard lock(s.mutex);
    if (!s.answer) s.answer = s.source ? s.source() : StartingApplications{};
    return *s.answer;
}

void StartingApplications::setSource(std::function<StartingApplications()> source)
{
    State& s = state();
    const std::lock_guard lock(s.mutex);
    s.source = std::move(source);
    s.answer.reset();
}

}  // namespace vantrel
