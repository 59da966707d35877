#pragma once

#include "Platform/MultitouchReader.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace vantrel {

class InputNodeWatcher;

// The raw touch frames of the touchpads this user may read, through
// libevdev, serviced on the main thread. A device that goes away ends its
// touches first; one that appears later is picked up.
class EvdevTouchReader final : public QObject, public MultitouchReader {
    Q_OBJECT

public:
    // `nodes` empty: every readable touchpad, now and as they come.
    explicit EvdevTouchReader(QStringList nodes = {}, QObject* parent = nullptr);
    ~EvdevTouchReader() override;

    bool start(FrameHandler handler) override;
    void stop() override;

private:
    struct Device;

    void rescan();
    bool open(const QString& node);
    void read(Device& device);
    void close(Device& device);

    QStringList nodes_;
    FrameHandler handler_;
    std::vector<std::unique_ptr<Device>> devices_;
    InputNodeWatcher* watcher_ = nullptr;
    std::int32_t nextIdBase_ = 0;
};

}  // namespace vantrel
