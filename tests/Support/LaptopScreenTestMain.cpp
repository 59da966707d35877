#include "Support/LaptopScreens.h"
#include "Support/OffscreenScreens.h"

// A test main for tests of windows on small screens (LaptopScreens.h): the
// windows get the offscreen platform's frames, so that a window's frame is
// more than its own area.
int main(int argc, char** argv)
{
    return vantrel::test::runOnOffscreenScreens(
        argc, argv, {{"xga", vantrel::test::xgaScreen}, {"laptop", vantrel::test::laptopScreen}}, true);
}
