#include "App/StartupProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>

namespace vantrel {

namespace {

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

// The shared objects mapped now, by file name, comma-separated: which
// libraries the first paint waited for.
QByteArray mappedLibraries()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return {};
    std::set<QByteArray> names;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf('/');
        if (path < 0) continue;
        const QByteArray name = line.mid(line.lastIndexOf('/') + 1);
        if (name.contains(".so")) names.insert(name);
    }
    QByteArray list;
    for (const QByteArray& name : names) list += (list.isEmpty() ? "" : ",") + name;
    return list;
}

// CPU time of the whole process so far, all threads.
long long processCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

long long wallClockNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

bool StartupProbe::requested()
{
    const char* value = std::getenv("VANTREL_STARTUP_PROBE");
    return value && *value && *value != '0';
}

void StartupProbe::arm(QWidget* window)
{
    auto* probe = new StartupProbe(window);
    window->installEventFilter(probe);
}

bool StartupProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (!fired_ && event->type() == QEvent::Paint) {
        fired_ = true;
        // Report after this paint has reached the window.
        QTimer::singleShot(0, this, [] {
            std::printf("startup-probe shown_ns=%lld rss_kb=%ld cpu_ns=%lld\n", wallClockNanoseconds(),
                        residentKilobytes(), processCpuNanoseconds());
            std::printf("startup-probe libraries=%s\n", mappedLibraries().constData());
            std::fflush(stdout);
            QTimer::singleShot(1000, [] {
                std::printf("startup-probe settled_rss_kb=%ld\n", residentKilobytes());
                std::printf("startup-probe settled_libraries=%s\n", mappedLibraries().constData());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        });
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vantrel
