#pragma once

#include <algorithm>
#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vantrel::json {

struct WriteOptions {
    bool pretty = false;    // two-space indentation, one member a line
    bool sortKeys = false;  // members of every object sorted by key
};

// Writes JSON text straight from the values, in the order the caller emits
// members. A number that is not finite fails with an EncodeError naming its
// path: JSON cannot hold it, and writing null in its place would leave a file
// that no longer reads. Invalid UTF-8 in a string is replaced by U+FFFD.
class Writer {
public:
    explicit Writer(WriteOptions options = {});

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(std::string_view name);

    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    void value(const std::string& text) { value(std::string_view(text)); }
    void value(bool flag);
    void value(double number);
    void value(std::int64_t number);
    void value(std::uint64_t number);
    template <std::integral T>
        requires(!std::is_same_v<T, bool> && !std::is_same_v<T, std::int64_t> && !std::is_same_v<T, std::uint64_t>)
    void value(T number)
    {
        if constexpr (std::is_signed_v<T>)
            value(static_cast<std::int64_t>(number));
        else
            value(static_cast<std::uint64_t>(number));
    }
    void null();

    // Any value: scalars directly, sequences as arrays, anything else through
    // its `void write(Writer&) const`.
    template <class T>
    void write(const T& v);

    // A member: the key, then its value.
    //
    // With sorted keys a member is held back until its object ends, and the
    // object's members are then written once, in key order: no text is
    // moved after it is written. Keys, strings and numbers are copied and a
    // temporary is moved into the writer, but any other value is read only
    // when its object ends, so it must live until then (members of the
    // object being written always do).
    template <class T>
    void member(std::string_view name, T&& v)
    {
        if (holdsMembersBack())
            holdBack(name, std::forward<T>(v));
        else {
            key(name);
            write(v);
        }
    }
    // A member that is left out when the optional holds nothing.
    template <class T>
    void optionalMember(std::string_view name, const std::optional<T>& v)
    {
        if (v) member(name, *v);
    }

    // Room for a text of about `bytes`, so that a large one is not copied
    // into ever larger blocks (and fresh memory pages) as it grows.
    void reserve(std::size_t bytes) { out_.reserve(bytes); }

    // The finished text; every object and array must be closed.
    std::string take();

private:
    struct Frame {
        bool isObject;
        std::size_t count = 0;
        std::string currentKey;  // for error paths
        // Sorted objects: where the members held back and their text begin.
        std::size_t heldBase = 0;
        std::size_t textBase = 0;
        std::size_t ownedBase = 0;
        // A sorted object written partly by key() (its values are written
        // straight away): its members' text is put in order when it ends.
        bool movesText = false;
        std::vector<std::size_t> memberStarts;  // where each member's text begins, when moving text
    };

    // A member of a sorted object that is not written yet. Its key (as given
    // and escaped) and a string value (escaped) are kept in `text_`; a number
    // or small plain value in `bytes`; anything else is referred to.
    struct Held {
        std::size_t keyBegin;
        std::size_t keyLength;
        std::size_t escapedKeyLength;  // follows the key in `text_`
        void (*writeValue)(Writer&, const Held&);
        const void* object;
        alignas(std::max_align_t) unsigned char bytes[32];
    };
    struct OwnedBase {
        virtual ~OwnedBase() = default;
    };
    template <class U>
    struct Owned final : OwnedBase {
        explicit Owned(U&& v) : value(std::move(v)) {}
        U value;
    };

    template <class U>
    static constexpr bool isText = std::is_convertible_v<const U&, std::string_view> && !std::is_same_v<U, bool>;

    // Appends `text` as a JSON string, quotes included.
    static void appendEscaped(std::string& out, std::string_view text);

    bool holdsMembersBack() const;
    Held& holdKey(std::string_view name);
    template <class T>
    void holdBack(std::string_view name, T&& v);
    template <class U>
    static void writeObject(Writer& writer, const Held& held)
    {
        writer.write(*static_cast<const U*>(held.object));
    }
    template <class U>
    static void writeBytes(Writer& writer, const Held& held)
    {
        writer.write(*std::launder(reinterpret_cast<const U*>(held.bytes)));
    }
    static void writeText(Writer& writer, const Held& held);
    void writeHeld(std::size_t from, std::size_t to);
    void startMovingText();
    void releaseHeld(const Frame& frame);

    void writeKey(std::string_view name);
    void beforeValue();
    void newline(std::size_t depth);
    std::string path() const;
    void sortMembers(Frame& frame);

    WriteOptions options_;
    std::string out_;
    std::vector<Frame> frames_;
    bool expectingValueAfterKey_ = false;
    // Members held back by the sorted objects still open, innermost last.
    std::vector<Held> held_;
    std::string text_;
    std::vector<std::unique_ptr<OwnedBase>> owned_;
};

template <class T>
void Writer::write(const T& v)
{
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool> || std::is_arithmetic_v<U> || std::is_convertible_v<const U&, std::string_view>) {
        value(v);
    } else if constexpr (requires { v.write(*this); }) {
        v.write(*this);
    } else {
        beginArray();
        for (const auto& element : v) write(element);
        endArray();
    }
}

template <class T>
void Writer::holdBack(std::string_view name, T&& v)
{
    using U = std::remove_cvref_t<T>;
    Held& held = holdKey(name);
    if constexpr (isText<U>) {
        const std::size_t begin = text_.size();
        appendEscaped(text_, std::string_view(v));
        held.writeValue = &writeText;
        const std::size_t range[2] = {begin, text_.size() - begin};
        std::memcpy(held.bytes, range, sizeof range);
    } else if constexpr ((std::is_arithmetic_v<U> || !std::is_lvalue_reference_v<T>) && std::is_trivially_copyable_v<U> &&
                         sizeof(U) <= sizeof(Held::bytes) && alignof(U) <= alignof(std::max_align_t)) {
        ::new (static_cast<void*>(held.bytes)) U(v);
        held.writeValue = &writeBytes<U>;
    } else if constexpr (std::is_lvalue_reference_v<T>) {
        held.object = std::addressof(v);
        held.writeValue = &writeObject<U>;
    } else {
        // A temporary: the writer keeps it until its object ends. (`held`
        // stays valid: nothing was added to `held_` since it was made.)
        auto owned = std::make_unique<Owned<U>>(std::move(v));
        held.object = &owned->value;
        held.writeValue = &writeObject<U>;
        owned_.push_back(std::move(owned));
    }
}

// The text of one value written on its own.
//
// A document is mostly saved again and again at about the same size, so each
// type of document remembers the length of its last text in each form and
// makes room for that much at once: growing a text of megabytes step by step
// costs more than writing it. The first save of a session knows no earlier
// text; a caller that saves over a file passes that file's size as
// `expectedBytes`.
template <class T>
std::string writeDocument(const T& value, WriteOptions options = {}, std::size_t expectedBytes = 0)
{
    static std::atomic<std::size_t> lastLength[2]{};
    std::atomic<std::size_t>& last = lastLength[options.pretty ? 1 : 0];
    Writer writer(options);
    const std::size_t expected = std::max(expectedBytes, last.load(std::memory_order_relaxed));
    writer.reserve(expected + expected / 16);
    writer.write(value);
    std::string text = writer.take();
    last.store(text.size(), std::memory_order_relaxed);
    return text;
}

}  // namespace vantrel::json
