#pragma once

#include "Platform/X11/QtX11CatchUp.h"
#include "Support/WaitFor.h"

#include <vector>

namespace vantrel::test {

// Hands three works to `catchUp` at once and gives the order they ran in,
// once all three have (or the deadline passed).
inline std::vector<int> orderOfThreeWorks(QtX11CatchUp& catchUp)
{
    std::vector<int> order;
    for (int i = 1; i <= 3; ++i) catchUp.afterPendingEvents([&order, i] { order.push_back(i); });
    waitFor([&] { return order.size() == 3u; });
    return order;
}

}  // namespace vantrel::test
