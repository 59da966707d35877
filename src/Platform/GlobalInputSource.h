#pragma once

#include <cstdint>
#include <vector>

namespace vantrel {

// Key presses, mouse button presses and releases, pointer motion and
// scrolling anywhere on the desktop,
// in the model's terms: the documents' virtual key codes, the model's
// modifier flag word and the documents' mouse button numbers. One source
// serves every monitor; listeners are called on the main thread, in the
// order the desktop produced the input.
class GlobalInputSource {
public:
    struct KeyPress {
        std::uint16_t keyCode = 0;     // virtual key code
        std::uint64_t modifiers = 0;   // the model's flag word, held when the key went down
        bool autoRepeat = false;       // the key was already down
        friend bool operator==(const KeyPress&, const KeyPress&) = default;
    };
    struct ButtonPress {
        int buttonNumber = 0;          // 0 left, 1 right, 2 middle, 3 and up further buttons
        std::uint64_t modifiers = 0;
        bool overOwnWindow = false;    // the pointer was over one of this process's windows
        friend bool operator==(const ButtonPress&, const ButtonPress&) = default;
    };
    struct Scroll {
        double deltaY = 0;             // positive away from the user; one wheel notch is 1
        std::uint64_t modifiers = 0;
        bool overOwnWindow = false;
        friend bool operator==(const Scroll&, const Scroll&) = default;
    };

    // What a listener hears. Key presses are private: a source watches them
    // only while some listener asks for them. Button releases and pointer
    // motion are busy streams, also delivered only while asked for.
    enum Interest : unsigned {
        keys = 1u << 0,
        buttons = 1u << 1,
        scrolling = 1u << 2,
        buttonReleases = 1u << 3,
        pointerMotion = 1u << 4,  // that the pointer moved; its position is read where it is needed
        everything = keys | buttons | scrolling | buttonReleases | pointerMotion,
    };

    // Listens to one source at a time. A listener that goes away leaves its
    // source; a source that goes away lets its listeners go.
    class Listener {
    public:
        Listener() = default;
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;
        virtual ~Listener();
        virtual void keyPressed(const KeyPress&) {}
        virtual void buttonPressed(const ButtonPress&) {}
        virtual void buttonReleased(const ButtonPress&) {}
        virtual void pointerMoved() {}
        virtual void scrolled(const Scroll&) {}

        // The source listened to; none when not listening.
        GlobalInputSource* listenedSource() const { return source_; }

    private:
        friend class GlobalInputSource;
        GlobalInputSource* source_ = nullptr;
        unsigned interests_ = 0;
    };

    GlobalInputSource() = default;
    GlobalInputSource(const GlobalInputSource&) = delete;
    GlobalInputSource& operator=(const GlobalInputSource&) = delete;
    virtual ~GlobalInputSource();

    // Is global input arriving at all (a display, the extension, a selection)?
    virtual bool isMonitoring() const = 0;
    // Asks the desktop afresh whether global key presses may be watched.
    virtual bool canMonitorKeys() = 0;
    // The modifier flags held now (the model's flag word), as far as the
    // input seen so far tells.
    virtual std::uint64_t heldModifiers() const = 0;

    // Is the pointer over one of this process's windows now (the top-most
    // window under it, as far as the desktop tells)?
    virtual bool pointerOverOwnWindow() = 0;

    // A listener added twice is called once, for what it asked last; one
    // listening elsewhere moves here. Removing a listener while it is being
    // called is safe.
    void addListener(Listener* listener, unsigned interests = everything);
    void removeListener(Listener* listener);

    // What the listeners ask for, together.
    unsigned wantedInterests() const { return wanted_; }

protected:
    // Runs after `wantedInterests()` changed.
    virtual void wantedInterestsChanged() {}

    void deliverKey(const KeyPress& event);
    void deliverButton(const ButtonPress& event);
    void deliverButtonRelease(const ButtonPress& event);
    void deliverPointerMotion();
    void deliverScroll(const Scroll& event);

private:
    template <class Call>
    void deliver(unsigned interest, Call call);
    void updateWanted();

    std::vector<Listener*> listeners_;
    unsigned wanted_ = 0;
};

}  // namespace vantrel
