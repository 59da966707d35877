#include "Support/PrivateHome.h"
#include "Support/TwoScreens.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QJsonObject screen(const char* name, const QRect& at)
{
    return {{"name", name},          {"x", at.x()},          {"y", at.y()}, {"width", at.width()},
            {"height", at.height()}, {"logicalDpi", 96},     {"logicalBaseDpi", 96}, {"dpr", 1.0}};
}

}  // namespace

// A test main for tests of where windows open on screens of two sizes side by
// side (TwoScreens.h): Qt's offscreen platform configured with those screens,
// and private per-user folders as in QtTestMain. No window gets a frame, as
// popovers have none on X11.
int main(int argc, char** argv)
{
    // Kept until the process's statics are gone, as in QtTestMain.
    static QTemporaryDir home;
    if (!vantrel::test::usePrivateHome(home)) return 2;
    const QString config = home.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    const QJsonObject screens{
        {"windowFrameMargins", false},
        {"screens", QJsonArray{screen("wide", vantrel::test::wideScreen), screen("small", vantrel::test::smallScreen)}},
    };
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(screens).toJson()) < 0) return 2;
    file.close();
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit().constData(), 1);

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
