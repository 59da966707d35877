#pragma once

#include <QString>

#include <optional>

namespace vantrel {

// What loading or saving a flow file did: it worked, or why it did not, in
// words a person can read ("No such file or directory"). Views show the
// reason; the engine has already logged and published its own outcome.
struct FlowFileResult {
    std::optional<QString> failure;

    static FlowFileResult done() { return {}; }
    static FlowFileResult failed(QString reason) { return {std::move(reason)}; }

    bool succeeded() const { return !failure; }
    explicit operator bool() const { return succeeded(); }
};

}  // namespace vantrel
