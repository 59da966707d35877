#pragma once

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace vantrel::bench {

inline int runSpecifiedBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace vantrel::bench

// The main of benchmarks that paint: a Qt application on the offscreen
// platform for the fonts, then the benchmarks asked for.
inline int runGuiBenchmarks(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    return vantrel::bench::runSpecifiedBenchmarks(argc, argv);
}
