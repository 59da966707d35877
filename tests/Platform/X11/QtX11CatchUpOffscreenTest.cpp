// Qt on a platform without an X connection (here offscreen), as on a
// Wayland session: work waits for nothing but its turn on the event loop.
#include "Platform/X11/OrderOfWorks.h"
#include "Platform/X11/QtX11CatchUp.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vantrel;

TEST(QtX11CatchUpWithoutX, TheWorksRunInTheOrderGiven)
{
    QtX11CatchUp catchUp;
    EXPECT_EQ(test::orderOfThreeWorks(catchUp), (std::vector<int>{1, 2, 3}));
}
