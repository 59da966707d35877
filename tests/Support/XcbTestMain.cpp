#include "Support/PrivateHome.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

// A test main for tests of windows on a real X display: the application
// runs on scripts/test's Xvfb (VANTREL_TEST_DISPLAY) through Qt's xcb
// platform, with private per-user folders (as QtTestMain). Without that display (or while
// CTest only lists the tests) it runs offscreen, and the tests skip
// themselves (they check QGuiApplication::platformName()).
int main(int argc, char** argv)
{
    // Kept until the process's statics are gone, as in QtTestMain.
    static QTemporaryDir home;
    if (!vantrel::test::usePrivateHome(home)) return 2;

    bool listing = false;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0) listing = true;
    const char* display = std::getenv("VANTREL_TEST_DISPLAY");
    if (display && *display && !listing) {
        setenv("DISPLAY", display, 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    } else {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
