#pragma once

#include <functional>
#include <utility>

namespace tavlin {

// Watches one comparable value of a view and calls its action with the new
// value each time it changes; the value it starts from calls nothing.
template <class T>
class TavlinOnChangeModifier {
public:
    using Action = std::function<void(const T& value)>;

    TavlinOnChangeModifier(T value, Action action) : value_(std::move(value)), action_(std::move(action)) {}

    // The value as the view has it now; calls the action when it differs
    // from the one seen before.
    void observe(const T& value)
    {
        if (value == value_) return;
        value_ = value;
        if (action_) action_(value_);
    }
    void setAction(Action action) { action_ = std::move(action); }
    const T& value() const { return value_; }

private:
    T value_;
    Action action_;
};

}  // namespace tavlin
