#pragma once

#include "GuiBenchmarkMain.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>

// The main of benchmarks that open windows of the application: widgets on
// the offscreen platform, and the user's folders in a temporary home, so
// that the stores and managers never touch the real ones.
inline int runWidgetBenchmarksAtHome(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QTemporaryDir home;
    if (!home.isValid()) return 2;
    setenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit().constData(), 1);
    setenv("XDG_CACHE_HOME", (home.path() + "/cache").toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    return vantrel::bench::runSpecifiedBenchmarks(argc, argv);
}
