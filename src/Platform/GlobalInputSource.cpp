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

void GlobalInputSource::addListener(Listener* listener, unsigned interests)
{
    if (!listener) return;
    if (listener->source_ != this) {
        if (listener->source_) listener->source_->removeListener(listener);
        listeners_.push_back(listener);
        listener->source_ = this;
    }
    listener->interests_ = interests;
    updateWanted();
}

void GlobalInputSource::removeListener(Listener* listener)
{
    if (!listener || listener->source_ != this) return;
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
    listener->source_ = nullptr;
    listener->interests_ = 0;
    updateWanted();
}

void GlobalInputSource::updateWanted()
{
    unsigned wanted = 0;
    for (const Listener* listener : listeners_) wanted |= listener->interests_;
    if (wanted == wanted_) return;
    wanted_ = wanted;
    wantedInterestsChanged();
}

template <class Call>
void GlobalInputSource::deliver(unsigned interest, Call call)
{
    // A listener may add or remove listeners while it is called.
    const std::vector<Listener*> snapshot = listeners_;
    for (Listener* listener : snapshot)
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()
            && (listener->interests_ & interest))
            call(*listener);
}

void GlobalInputSource::deliverKey(const KeyPress& event)
{
    deliver(keys, [&](Listener& listener) { listener.keyPressed(event); });
}

void GlobalInputSource::deliverButton(const ButtonPress& event)
{
    deliver(buttons, [&](Listener& listener) { listener.buttonPressed(event); });
}

void GlobalInputSource::deliverButtonRelease(const ButtonPress& event)
{
    deliver(buttonReleases, [&](Listener& listener) { listener.buttonReleased(event); });
}

void GlobalInputSource::deliverPointerMotion()
{
    deliver(pointerMotion, [](Listener& listener) { listener.pointerMoved(); });
}

void GlobalInputSource::deliverScroll(const Scroll& event)
{
    deliver(scrolling, [&](Listener& listener) { listener.scrolled(event); });
}

}  // namespace vantrel
