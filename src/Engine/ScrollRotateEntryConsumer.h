#pragma once

#include "Engine/ScrollRotateEntry.h"

#include <vector>

namespace vantrel {

// Something that serves the scroll-to-CC or rotate-to-CC streams of a graph
// (the scroll and rotate monitors): the live engine tells it the current list
// after every change of its graph.
class ScrollRotateEntryConsumer {
public:
    virtual ~ScrollRotateEntryConsumer() = default;
    virtual void updateActionNodes(const std::vector<ScrollRotateEntry>& entries) = 0;
};

}  // namespace vantrel
