#pragma once

#include "Platform/KeyNames.h"

#include <QObject>
#include <QString>

#include <memory>

namespace vantrel {

class X11Connection;

// Publishes the names the X server's current keyboard layout gives the keys
// (KeyNames), read from the keysym of each key's first level in the active
// group, and publishes them again when the layout, its keys or the active
// group change. A connection of its own, serviced on the main thread;
// without a display nothing is published and the US names stay.
class X11KeyboardLayout final : public QObject {
    Q_OBJECT

public:
    // `displayName` empty: $DISPLAY.
    explicit X11KeyboardLayout(const QString& displayName = {}, QObject* parent = nullptr);
    ~X11KeyboardLayout() override;

    bool isConnected() const { return connection_ != nullptr; }
    // The names the layout gives now (asked of the server).
    KeyNames::Table read() const;

private:
    void publish();

    std::unique_ptr<X11Connection> connection_;
    int xkbEventBase_ = -1;
};

}  // namespace vantrel
