#include "Support/OffscreenScreens.h"
#include "Support/TwoScreens.h"

// A test main for tests of where windows open on screens of two sizes side by
// side (TwoScreens.h). No window gets a frame, as popovers have none on X11.
int main(int argc, char** argv)
{
    return vantrel::test::runOnOffscreenScreens(
        argc, argv, {{"wide", vantrel::test::wideScreen}, {"small", vantrel::test::smallScreen}}, false);
}
