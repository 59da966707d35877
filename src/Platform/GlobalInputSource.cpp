#include "Platform/GlobalInputSource.h"

#include <algorithm>

namespace vantrel {

GlobalInputSource::Listener::~Listener()
{
    if (source_) source_->removeListener(this);
}

GlobalInputSource::~GlobalInputSource()
{
    for (Listener* listener : listeners_) listener->source_ = nullptr;
}

void GlobalInputSource::addListener(Listener* listener)
{
    if (!listener || listener->source_ == this) return;
    if (listener->source_) listener->source_->removeListener(listener);
    listeners_.push_back(listener);
    listener->source_ = this;
}

void GlobalInputSource::removeListener(Listener* listener)
{
    if (!listener || listener->source_ != this) return;
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
    listener->source_ = nullptr;
}

template <class Call>
void GlobalInputSource::deliver(Call call)
{
    // A listener may add or remove listeners while it is called.
    const std::vector<Listener*> snapshot = listeners_;
    for (Listener* listener : snapshot)
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) call(*listener);
}

void GlobalInputSource::deliverKey(const KeyPress& event)
{
    deliver([&](Listener& listener) { listener.keyPressed(event); });
}

void GlobalInputSource::deliverButton(const ButtonPress& event)
{
    deliver([&](Listener& listener) { listener.buttonPressed(event); });
}

void GlobalInputSource::deliverScroll(const Scroll& event)
{
    deliver([&](Listener& listener) { listener.scrolled(event); });
}

}  // namespace vantrel
