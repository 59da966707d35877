#include "Platform/Memory/MemoryInputPoster.h"

#include <utility>

namespace vantrel {

std::vector<MemoryInputPoster::Event> MemoryInputPoster::events() const
{
    std::vector<Event> out;
    out.reserve(posted.size());
    for (const Posted& entry : posted) out.push_back(entry.event);
    return out;
}

bool MemoryInputPoster::record(Event event)
{
    if (refuse && refuse(event)) return false;
    posted.push_back({std::move(event), clock ? clock() : std::chrono::nanoseconds{0}});
    return true;
}

}  // namespace vantrel
