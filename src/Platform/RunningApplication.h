#pragma once

#include <cstdint>
#include <string>

namespace vantrel {

// An application with at least one top-level window. `applicationId` is the
// id documents store for it: its desktop file id without ".desktop" when a
// desktop entry matches, else its window class; empty when neither is known.
struct RunningApplication {
    std::string applicationId;
    std::string name;
    std::int64_t processId = 0;
    std::uint64_t window = 0;  // the backend's handle of its main window

    friend bool operator==(const RunningApplication&, const RunningApplication&) = default;
};

}  // namespace vantrel
