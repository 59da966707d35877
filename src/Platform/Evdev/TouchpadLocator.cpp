#include "Platform/Evdev/TouchpadLocator.h"

#include <QDir>

#include <libevdev/libevdev.h>

#include <fcntl.h>
#include <unistd.h>

namespace vantrel {

bool TouchpadLocator::isTouchpad(int fd)
{
    libevdev* device = nullptr;
    if (libevdev_new_from_fd(fd, &device) < 0) return false;
    const bool touchpad = libevdev_has_event_code(device, EV_ABS, ABS_MT_SLOT)
        && libevdev_has_event_code(device, EV_ABS, ABS_MT_POSITION_X)
        && libevdev_has_event_code(device, EV_ABS, ABS_MT_POSITION_Y)
        && libevdev_has_event_code(device, EV_KEY, BTN_TOOL_FINGER)
        && !libevdev_has_property(device, INPUT_PROP_DIRECT);
    libevdev_free(device);
    return touchpad;
}

QStringList TouchpadLocator::touchpadNodes(const QString& folder)
{
    QStringList nodes;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("event*")}, QDir::System | QDir::Files, QDir::Name)) {
        const QString path = dir.filePath(name);
        const int fd = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;  // not ours to read
        if (isTouchpad(fd)) nodes << path;
        ::close(fd);
    }
    return nodes;
}

}  // namespace vantrel
