#include "Platform/Evdev/EvdevTouchReader.h"
#include "Platform/Evdev/LibinputGestureSource.h"
#include "Platform/Evdev/TouchpadLocator.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

// A folder whose "event" nodes are not input devices at all.
class NotDevices : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("event0")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a device");
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(NotDevices, LocatorFindsNoTouchpad)
{
    EXPECT_TRUE(TouchpadLocator::touchpadNodes(dir.path()).isEmpty());
    EXPECT_TRUE(TouchpadLocator::touchpadNodes(dir.filePath(QStringLiteral("missing"))).isEmpty());
}

TEST_F(NotDevices, SourcesThatCannotOpenAnythingSayNoAndDeliverNothing)
{
    const QStringList nodes{dir.filePath(QStringLiteral("event0")), dir.filePath(QStringLiteral("event9"))};
    int frames = 0;
    EvdevTouchReader reader(nodes);
    EXPECT_FALSE(reader.start([&](const TouchFrame&) { ++frames; }));
    reader.stop();

    int gestures = 0;
    LibinputGestureSource source(nodes);
    EXPECT_FALSE(source.start([&](const TouchpadGestureSource::Event&) { ++gestures; }));
    source.stop();
    EXPECT_EQ(frames + gestures, 0);
}
