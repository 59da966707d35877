#include "LinuxBackends.h"

#include <QApplication>
#include <QMainWindow>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt aborts when it cannot open a display; say so plainly instead.
bool hasDisplay()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return true;  // the user chose a platform (offscreen, xcb, ...)
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv)
{
    if (!hasDisplay()) {
        std::fprintf(stderr, "Vantrel needs a graphical session: no DISPLAY or WAYLAND_DISPLAY is set.\n");
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setOrganizationName(QStringLiteral("Vantrel"));
    vantrel::LinuxBackends::install();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Vantrel"));
    window.resize(1200, 800);
    window.show();
    return app.exec();
}
