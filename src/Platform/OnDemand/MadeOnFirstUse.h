#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace vantrel {

// A backend made when it is first used rather than when it is installed, so
// that what making it loads (a module and the libraries that module links)
// waits until something needs it. `make` runs once and must return a
// backend: where the real one is missing, a stand-in that says so.
template <class Interface>
class MadeOnFirstUse {
public:
    using Make = std::function<std::unique_ptr<Interface>()>;

    explicit MadeOnFirstUse(Make make) : make_(std::move(make)) {}

    bool isMade() const { return backend_ != nullptr; }

    Interface& get()
    {
        if (!backend_) {
            Make make = std::move(make_);
            if (!make) throw std::logic_error("a backend was asked for while it was being made");
            backend_ = make();
            if (!backend_) throw std::logic_error("a backend maker returned no backend");
        }
        return *backend_;
    }

private:
    Make make_;
    std::unique_ptr<Interface> backend_;
};

}  // namespace vantrel
