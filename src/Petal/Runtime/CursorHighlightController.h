#pragma once

#include "Platform/Time/Scheduler.h"
#include "Petal/Models/PetalCursorHighlightConfig.h"
#include "Petal/Runtime/OncePerTurn.h"
#include "Petal/Runtime/ScreenToolServices.h"
#include "Platform/GlobalInputSource.h"

#include <QObject>
#include <QPointer>

namespace vantrel {

class CursorHighlightRingWindow;
class ScreenLayout;

// Shows the highlight ring around the pointer: a Petal entry toggles it,
// the Petal editor's preview shows it with the settings being edited. The
// ring follows the pointer (on its motion, as the global input reports it),
// pulses on left and right clicks when asked to, and goes away by itself
// after its duration unless it stays until toggled off. Clicks always pass
// through it. Main thread only.
class CursorHighlightController final : public QObject, private GlobalInputSource::Listener {
    Q_OBJECT

public:
    // What the controller works through; it takes no pictures of the screen.
    using Services = ScreenToolServices;

    explicit CursorHighlightController(Services services, QObject* parent = nullptr);
    ~CursorHighlightController() override;

    // Replaces whatever ring is shown with a new one at the pointer.
    void show(const PetalCursorHighlightConfig& config);
    // Shows a ring when none is shown; otherwise hides the one shown,
    // whatever `config` says.
    void toggle(const PetalCursorHighlightConfig& config);
    void hide();

    // The ring's window while one is shown.
    CursorHighlightRingWindow* panel() const;
    // Centres the ring on the pointer (when it follows, on every move).
    void updateFollowPosition();

private:
    void pointerMoved() override;
    void buttonPressed(const GlobalInputSource::ButtonPress& press) override;

    Services services_;
    QPointer<CursorHighlightRingWindow> panel_;
    ScheduledTask dismissWork_;
    OncePerTurn motion_;
};

}  // namespace vantrel
