#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vantrel {

class X11Connection;

// A top-level window as the window manager lists it.
struct X11ClientWindow {
    std::uint64_t window = 0;
    std::int64_t processId = 0;
    QString instanceName;      // WM_CLASS, first part
    QString className;         // WM_CLASS, second part
    QString gtkApplicationId;  // _GTK_APPLICATION_ID
    QString title;
};

// The window manager's view of the desktop through EWMH: the client list,
// the active window, and asking it to activate a window. Has a connection of
// its own.
class EwmhWindowList {
public:
    explicit EwmhWindowList(const QString& displayName = {});
    ~EwmhWindowList();

    bool isOpen() const { return connection_ != nullptr; }
    // In the order of _NET_CLIENT_LIST (oldest first).
    std::vector<X11ClientWindow> clientWindows();
    std::optional<X11ClientWindow> activeWindow();
    // Sends the window manager a _NET_ACTIVE_WINDOW request for the window.
    bool activate(std::uint64_t window);

private:
    X11ClientWindow describe(unsigned long window);

    std::unique_ptr<X11Connection> connection_;
};

}  // namespace vantrel
