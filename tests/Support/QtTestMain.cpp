#include "Support/PrivateHome.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

// Every test process gets its own empty per-user folders, so no test reads or
// writes the real user's files and tests running in parallel never meet.
int main(int argc, char** argv)
{
    // Kept until the process's statics are gone: the shared settings save
    // when they end, and would otherwise find their folder removed (and
    // make it again, left behind in the temporary folder).
    static QTemporaryDir home;
    if (!vantrel::test::usePrivateHome(home)) return 2;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
