#include "App/StartupProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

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
            std::printf("startup-probe shown_ns=%lld rss_kb=%ld\n", wallClockNanoseconds(), residentKilobytes());
            std::fflush(stdout);
            QTimer::singleShot(1000, [] {
                std::printf("startup-probe settled_rss_kb=%ld\n", residentKilobytes());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        });
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vantrel
