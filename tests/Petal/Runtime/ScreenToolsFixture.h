#pragma once

#include "Platform/Memory/MemoryGlobalInputSource.h"
#include "Platform/Memory/MemoryScreenCapture.h"
#include "Platform/Memory/MemoryScreenLayout.h"
#include "Support/ManualScheduler.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel::test {

// The screen tools on the in-memory desktop: a fake clock, injected global
// input, a pointer on a 1920 x 1080 screen (with a second one when asked)
// and a desktop picture the capture reads.
class ScreenToolsTest : public ::testing::Test {
protected:
    ManualScheduler scheduler;
    MemoryGlobalInputSource input;
    MemoryScreenLayout screens;
    MemoryScreenCapture capture;

    void addSecondScreen()
    {
        screens.screenList.push_back({QRectF(1920, 0, 1280, 1024), QRectF(1920, 0, 1280, 1024), 1, 144});
    }

    // Lets deleted windows go.
    void TearDown() override { QCoreApplication::processEvents(); }

    // Moves the pointer and tells the listeners, as the desktop would.
    void movePointer(QPointF to)
    {
        screens.pointer = to;
        input.injectPointerMotion();
        scheduler.runPending();
    }
};

// A desktop of 8 x 8 squares in two colours (the one at the top-left dark).
inline QImage checkerboardDesktop(QSize size, int square, QRgb dark = qRgb(20, 40, 160), QRgb light = qRgb(250, 220, 60))
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) row[x] = ((x / square + y / square) % 2 == 0) ? dark : light;
    }
    return image;
}

inline void saveArtifact(const QImage& image, const QString& name)
{
    const QString folder = QStringLiteral(VANTREL_TEST_ARTIFACTS);
    QDir().mkpath(folder);
    image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Collects the log lines written while it lives (but the offscreen
// platform's own complaints about windows).
class LogCapture {
public:
    struct Line {
        QtMsgType type;
        std::string text;
    };
    LogCapture()
    {
        sink() = &lines;
        previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (sink() && !message.startsWith(QLatin1String("This plugin does not support")))
                sink()->push_back({type, message.toStdString()});
        });
    }
    ~LogCapture()
    {
        qInstallMessageHandler(previous_);
        sink() = nullptr;
    }
    int count(const std::string& part) const
    {
        int n = 0;
        for (const Line& line : lines)
            if (line.text.find(part) != std::string::npos) ++n;
        return n;
    }
    std::vector<Line> lines;

private:
    static std::vector<Line>*& sink()
    {
        static std::vector<Line>* lines = nullptr;
        return lines;
    }
    QtMessageHandler previous_;
};

}  // namespace vantrel::test
