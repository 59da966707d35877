// The yardstick of the start-up benchmark: an empty Qt main window, started
// and measured exactly like Vantrel (bench/startup.sh).
#include "App/StartupProbe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.resize(1280, 800);
    vantrel::StartupProbe::arm(&window);
    window.show();
    return app.exec();
}
