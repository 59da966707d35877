#include "Platform/Evdev/EvdevTouchReader.h"

#include "Platform/Evdev/InputNodeWatcher.h"
#include "Platform/Evdev/MultitouchFrameAssembler.h"
#include "Platform/Evdev/TouchpadLocator.h"

#include <QSocketNotifier>

#include <libevdev/libevdev.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace vantrel {

struct EvdevTouchReader::Device {
    QString node;
    int fd = -1;
    libevdev* evdev = nullptr;
    std::unique_ptr<MultitouchFrameAssembler> assembler;
    QSocketNotifier* notifier = nullptr;
};

EvdevTouchReader::EvdevTouchReader(QStringList nodes, QObject* parent) : QObject(parent), nodes_(std::move(nodes)) {}

EvdevTouchReader::~EvdevTouchReader()
{
    stop();
}

bool EvdevTouchReader::start(FrameHandler handler)
{
    stop();
    handler_ = std::move(handler);
    if (nodes_.isEmpty()) {
        watcher_ = new InputNodeWatcher(QString::fromLatin1(TouchpadLocator::defaultFolder), this);
        connect(watcher_, &InputNodeWatcher::nodesChanged, this, &EvdevTouchReader::rescan);
        rescan();
    } else {
        for (const QString& node : nodes_) open(node);
    }
    return !devices_.empty();
}

void EvdevTouchReader::stop()
{
    delete watcher_;
    watcher_ = nullptr;
    for (auto& device : devices_) close(*device);
    devices_.clear();
}

void EvdevTouchReader::rescan()
{
    // Devices that went away are closed already; forget them.
    std::erase_if(devices_, [](const std::unique_ptr<Device>& d) { return d->evdev == nullptr; });
    for (const QString& node : TouchpadLocator::touchpadNodes()) {
        const bool known = std::any_of(devices_.begin(), devices_.end(),
                                       [&](const std::unique_ptr<Device>& d) { return d->node == node; });
        if (!known) open(node);
    }
}

bool EvdevTouchReader::open(const QString& node)
{
    auto device = std::make_unique<Device>();
    device->node = node;
    device->fd = ::open(node.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (device->fd < 0) return false;
    if (libevdev_new_from_fd(device->fd, &device->evdev) < 0) {
        ::close(device->fd);
        return false;
    }
    libevdev* evdev = device->evdev;
    const input_absinfo* x = libevdev_get_abs_info(evdev, ABS_MT_POSITION_X);
    const input_absinfo* y = libevdev_get_abs_info(evdev, ABS_MT_POSITION_Y);
    const int slotCount = libevdev_get_num_slots(evdev);
    if (!x || !y || slotCount <= 0) {
        libevdev_free(evdev);
        ::close(device->fd);
        return false;
    }
    // After an overflow: skip what libevdev replays of the state change and
    // read the slots as they now are.
    const auto query = [evdev, slotCount] {
        input_event ignored;
        while (libevdev_next_event(evdev, LIBEVDEV_READ_FLAG_SYNC, &ignored) == LIBEVDEV_READ_STATUS_SYNC) {
        }
        std::vector<MultitouchFrameAssembler::SlotState> state(static_cast<std::size_t>(slotCount));
        for (int s = 0; s < slotCount; ++s)
            state[static_cast<std::size_t>(s)] = {libevdev_get_slot_value(evdev, s, ABS_MT_TRACKING_ID),
                                                  libevdev_get_slot_value(evdev, s, ABS_MT_POSITION_X),
                                                  libevdev_get_slot_value(evdev, s, ABS_MT_POSITION_Y)};
        return state;
    };
    const std::int32_t idBase = nextIdBase_;
    nextIdBase_ = (nextIdBase_ + 0x10000) & 0x7FFF0000;
    device->assembler = std::make_unique<MultitouchFrameAssembler>(
        MultitouchFrameAssembler::Axis{x->minimum, x->maximum}, MultitouchFrameAssembler::Axis{y->minimum, y->maximum},
        slotCount, idBase, query, [this](const TouchFrame& frame) {
            if (handler_) handler_(frame);
        });
    device->notifier = new QSocketNotifier(device->fd, QSocketNotifier::Read, this);
    Device* raw = device.get();
    connect(device->notifier, &QSocketNotifier::activated, this, [this, raw] { read(*raw); });
    devices_.push_back(std::move(device));
    return true;
}

void EvdevTouchReader::read(Device& device)
{
    if (!device.evdev) return;
    for (;;) {
        input_event event;
        const int rc = libevdev_next_event(device.evdev, LIBEVDEV_READ_FLAG_NORMAL, &event);
        if (rc == LIBEVDEV_READ_STATUS_SUCCESS || rc == LIBEVDEV_READ_STATUS_SYNC) {
            // On SYNC the event is the SYN_DROPPED itself.
            device.assembler->feed(event);
            continue;
        }
        if (rc == -EAGAIN) return;
        close(device);  // gone (or unreadable): its touches end
        return;
    }
}

void EvdevTouchReader::close(Device& device)
{
    if (!device.evdev) return;
    if (device.assembler) device.assembler->deviceGone();
    if (device.notifier) {
        device.notifier->setEnabled(false);
        device.notifier->deleteLater();
        device.notifier = nullptr;
    }
    libevdev_free(device.evdev);
    device.evdev = nullptr;
    ::close(device.fd);
    device.fd = -1;
}

}  // namespace vantrel
