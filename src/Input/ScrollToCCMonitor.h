#pragma once

#include "Engine/ScrollRotateEntryConsumer.h"
#include "Input/ContinuousCCTable.h"
#include "Platform/GlobalInputSource.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>

namespace vantrel {

// Turns vertical scrolling over other applications into control-change
// streams for the scroll-to-CC action nodes of the live graph. One for the
// process; the global input source feeds it on the main thread once started.
class ScrollToCCMonitor final : public ScrollRotateEntryConsumer, private GlobalInputSource::Listener {
public:
    static constexpr double ignoredDelta = 0.1;  // |dy| up to this is noise
    static constexpr double stepPerPoint = 1.5;

    // (scroll delta as read, node, new value 0-127)
    using Report = std::function<void(double dy, const NodeID& node, std::uint8_t value)>;

    static ScrollToCCMonitor& shared();

    // The one receiver of reports, held weakly through `owner`: once the
    // owner is gone, values still move but nothing is reported.
    void setDelegate(QObject* owner, Report report);

    // Listens to the scrolling of `source` (by default the platform's);
    // scrolling over our own windows is left to them. A second start does
    // nothing.
    void start();
    void start(GlobalInputSource& source);
    void stop();
    bool isStarted() const { return listenedSource() != nullptr; }

    void updateActionNodes(const std::vector<ScrollRotateEntry>& entries) override;
    std::uint8_t getCurrentCCValue(const NodeID& node) const { return table_.currentValue(node); }

    // One scroll event: its vertical delta and the modifier flags held (the
    // model's flag word; device-dependent bits are ignored). An entry with
    // no modifiers runs only when none is held; one with modifiers when all
    // of them are held, others allowed.
    void processScrollEvent(double dy, std::uint64_t modifiers);

private:
    void scrolled(const GlobalInputSource::Scroll& scroll) override;

    ContinuousCCTable table_{OutputType::Case::midiScrollWheelToCC};
    QPointer<QObject> owner_;
    Report report_;
};

}  // namespace vantrel
