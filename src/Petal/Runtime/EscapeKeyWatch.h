#pragma once

#include "Platform/GlobalInputSource.h"

#include <QObject>

#include <functional>

namespace vantrel {

class Scheduler;

// Ends a screen tool on Escape while it watches: pressed in another
// application (heard through the global input, and still delivered there),
// the action runs on the next turn of the event loop; pressed in one of
// this application's windows, it runs at once and the key goes no further.
// Other keys pass untouched. While a window of this application holds the
// keyboard, every press comes to it, and only that way. While a menu of
// this application is open (the palette's colours), Escape is the menu's:
// it closes the menu and nothing else. Main thread only.
class EscapeKeyWatch final : public QObject, private GlobalInputSource::Listener {
    Q_OBJECT

public:
    EscapeKeyWatch(Scheduler& scheduler, GlobalInputSource& input, QObject* parent = nullptr);
    ~EscapeKeyWatch() override;

    // Starts watching (again, with a new action).
    void start(std::function<void()> action);
    void stop();
    bool isWatching() const { return static_cast<bool>(action_); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keyPressed(const GlobalInputSource::KeyPress& key) override;

    Scheduler& scheduler_;
    GlobalInputSource& input_;
    std::function<void()> action_;
    // When an open menu last took an Escape: the global input hears that
    // same press too, possibly only after the menu has closed.
    double menuTookEscapeAt_ = -1e300;
};

}  // namespace vantrel
