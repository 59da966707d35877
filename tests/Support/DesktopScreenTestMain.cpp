#include "Support/OffscreenScreens.h"

// A test main for tests of the application's windows: Qt's offscreen
// platform with one screen as large as the test display's (scripts/test), so
// that windows open at their own sizes, as on a desktop, rather than fitted
// to the offscreen platform's small default screen.
int main(int argc, char** argv)
{
    return vantrel::test::runOnOffscreenScreens(argc, argv, {{"desktop", QRect(0, 0, 1920, 1080)}}, true);
}
