#include "Platform/Evdev/InputNodeWatcher.h"
#include "Support/WaitFor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantrel;

TEST(InputNodeWatcherTest, NewNodeInTheFolderIsAnnounced)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    InputNodeWatcher watcher(dir.path());
    int announcements = 0;
    QObject::connect(&watcher, &InputNodeWatcher::nodesChanged, [&] { ++announcements; });

    QFile node(dir.filePath(QStringLiteral("event3")));
    ASSERT_TRUE(node.open(QIODevice::WriteOnly));
    node.close();
    const QDeadlineTimer deadline(test::eventDeadline);
    while (announcements == 0 && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_GE(announcements, 1);
}
