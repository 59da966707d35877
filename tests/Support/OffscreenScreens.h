#pragma once

#include "Support/PrivateHome.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>

namespace vantrel::test {

struct OffscreenScreen {
    const char* name;
    QRect geometry;
};

// The whole of a test main for tests of where windows open: Qt's offscreen
// platform configured with `screens` (global rectangles), windows framed by
// the platform's own thin decorations or not at all, and private per-user
// folders as in QtTestMain.
inline int runOnOffscreenScreens(int argc, char** argv, std::initializer_list<OffscreenScreen> screens,
                                 bool framedWindows)
{
    // Kept until the process's statics are gone, as in QtTestMain.
    static QTemporaryDir home;
    if (!usePrivateHome(home)) return 2;
    QJsonArray list;
    for (const OffscreenScreen& s : screens) {
        const QRect& at = s.geometry;
        list.append(QJsonObject{{"name", s.name},          {"x", at.x()},          {"y", at.y()},
                                {"width", at.width()},     {"height", at.height()}, {"logicalDpi", 96},
                                {"logicalBaseDpi", 96},    {"dpr", 1.0}});
    }
    const QString config = home.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    const QJsonObject configuration{{"windowFrameMargins", framedWindows}, {"screens", list}};
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(configuration).toJson()) < 0) return 2;
    file.close();
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit().constData(), 1);

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

}  // namespace vantrel::test
