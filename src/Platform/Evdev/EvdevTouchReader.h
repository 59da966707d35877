#pragma once

#include "Platform/MultitouchReader.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

struct libevdev;
class QSocketNotifier;

namespace vantrel {

class MultitouchFrameAssembler;

// The raw touch frames of the touchpads this user may read, through
// libevdev, serviced on the main thread. A device that goes away ends its
// touches first.
class EvdevTouchReader final : public QObject, public MultitouchReader {
    Q_OBJECT

public:
    // `nodes` empty: every readable touchpad at the time of start().
    explicit EvdevTouchReader(QStringList nodes = {}, QObject* parent = nullptr);
    ~EvdevTouchReader() override;

    bool start(FrameHandler handler) override;
    void stop() override;

private:
    struct Device;

    void read(Device& device);
    void close(Device& device);

    QStringList nodes_;
    FrameHandler handler_;
    std::vector<std::unique_ptr<Device>> devices_;
};

}  // namespace vantrel
