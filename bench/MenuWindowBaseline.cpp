// The second yardstick of the start-up benchmark: the cheapest Qt main window
// that shows a menu bar and one line of text, so that loading fonts is paid
// on both sides; started and measured exactly like Vantrel (bench/startup.sh).
#include "App/StartupProbe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Menu and text"));
    window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Quit"), &app, &QApplication::quit);
    window.setCentralWidget(new QLabel(QStringLiteral("One line of text")));
    window.resize(1280, 800);
    vantrel::StartupProbe::arm(&window);
    window.show();
    return app.exec();
}
