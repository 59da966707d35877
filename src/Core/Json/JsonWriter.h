#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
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
    template <class T>
    void member(std::string_view name, const T& v)
    {
        key(name);
        write(v);
    }
    // A member that is left out when the optional holds nothing.
    template <class T>
    void optionalMember(std::string_view name, const std::optional<T>& v)
    {
        if (v) member(name, *v);
    }

    // The finished text; every object and array must be closed.
    std::string take();

private:
    struct Frame {
        bool isObject;
        std::size_t count = 0;
        std::string currentKey;             // for error paths
        std::vector<std::size_t> memberStarts;  // sorted objects: where each member's text begins
    };

    void beforeValue();
    void newline(std::size_t depth);
    std::string path() const;
    void sortMembers(Frame& frame);

    WriteOptions options_;
    std::string out_;
    std::vector<Frame> frames_;
    bool expectingValueAfterKey_ = false;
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

// The text of one value written on its own.
template <class T>
std::string writeDocument(const T& value, WriteOptions options = {})
{
    Writer writer(options);
    writer.write(value);
    return writer.take();
}

}  // namespace vantrel::json
