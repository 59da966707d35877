#include "Core/Json/JsonWriter.h"

#include "Core/Json/JsonError.h"
#include "Core/Json/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace vantrel::json {

void Writer::appendEscaped(std::string& out, std::string_view s)
{
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    std::size_t run = 0;  // start of the pending run of bytes that need no care
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            if (const std::size_t length = utf8SequenceLength(s, i)) {
                i += length;
                continue;
            }
        }
        out.append(s.substr(run, i - run));
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xF];
            } else {
                out += "\uFFFD";  // a byte that starts no valid UTF-8 sequence
            }
        }
        run = ++i;
    }
    out.append(s.substr(run));
    out += '"';
}

Writer::Writer(WriteOptions options) : options_(options) { frames_.reserve(16); }

void Writer::newline(std::size_t depth)
{
    if (!options_.pretty) return;
    out_ += '\n';
    out_.append(depth * 2, ' ');
}

void Writer::beforeValue()
{
    if (frames_.empty()) {
        if (!out_.empty()) throw std::logic_error("JSON writer: a document holds one value");
        return;
    }
    Frame& frame = frames_.back();
    if (frame.isObject) {
        if (!expectingValueAfterKey_) throw std::logic_error("JSON writer: object member without a key");
        expectingValueAfterKey_ = false;
        return;
    }
    if (frame.count++ > 0) out_ += ',';
    newline(frames_.size());
}

void Writer::key(std::string_view name)
{
    if (frames_.empty() || !frames_.back().isObject || expectingValueAfterKey_)
        throw std::logic_error("JSON writer: a key outside an object");
    // The value after this key is written straight away, so a sorted object
    // falls back to putting its members' text in order when it ends.
    if (options_.sortKeys && !frames_.back().movesText) startMovingText();
    writeKey(name);
}

void Writer::writeKey(std::string_view name)
{
    Frame& frame = frames_.back();
    if (frame.count++ > 0) out_ += ',';
    if (frame.movesText) frame.memberStarts.push_back(out_.size());
    newline(frames_.size());
    frame.currentKey.assign(name);
    appendEscaped(out_, name);
    out_ += options_.pretty ? ": " : ":";
    expectingValueAfterKey_ = true;
}

bool Writer::holdsMembersBack() const
{
    return options_.sortKeys && !frames_.empty() && frames_.back().isObject && !frames_.back().movesText &&
           !expectingValueAfterKey_;
}

Writer::Held& Writer::holdKey(std::string_view name)
{
    Held& held = held_.emplace_back();
    held.keyBegin = text_.size();
    held.keyLength = name.size();
    text_.append(name);
    appendEscaped(text_, name);
    held.escapedKeyLength = text_.size() - held.keyBegin - name.size();
    return held;
}

void Writer::writeText(Writer& writer, const Held& held)
{
    std::size_t range[2];
    std::memcpy(range, held.bytes, sizeof range);
    writer.beforeValue();
    writer.out_.append(writer.text_, range[0], range[1]);
}

// Writes the members held back in [from, to) in that order. Writing one may
// hold back the members of objects nested in it; they are written and
// released before it returns, so the indices stay good.
void Writer::writeHeld(std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to; ++i) {
        const Held held = held_[i];
        Frame& frame = frames_.back();
        if (frame.count++ > 0) out_ += ',';
        if (frame.movesText) frame.memberStarts.push_back(out_.size());
        newline(frames_.size());
        frame.currentKey.assign(text_, held.keyBegin, held.keyLength);
        out_.append(text_, held.keyBegin + held.keyLength, held.escapedKeyLength);
        out_ += options_.pretty ? ": " : ":";
        expectingValueAfterKey_ = true;
        held.writeValue(*this, held);
    }
}

void Writer::startMovingText()
{
    Frame& frame = frames_.back();
    frame.movesText = true;
    // Members held back so far come first, as they were given.
    writeHeld(frame.heldBase, held_.size());
    releaseHeld(frames_.back());
}

void Writer::releaseHeld(const Frame& frame)
{
    held_.resize(frame.heldBase);
    text_.resize(frame.textBase);
    owned_.resize(frame.ownedBase);
}

void Writer::beginObject()
{
    beforeValue();
    out_ += '{';
    Frame& frame = frames_.emplace_back(Frame{true});
    frame.heldBase = held_.size();
    frame.textBase = text_.size();
    frame.ownedBase = owned_.size();
}

void Writer::beginArray()
{
    beforeValue();
    out_ += '[';
    frames_.push_back(Frame{false});
}

void Writer::endObject()
{
    if (frames_.empty() || !frames_.back().isObject || expectingValueAfterKey_)
        throw std::logic_error("JSON writer: unbalanced object");
    if (options_.sortKeys) {
        const std::size_t base = frames_.back().heldBase, end = held_.size();
        if (end - base > 1) {
            // By the key as written (escaped, without its quotes); stable,
            // so repeated keys keep their order.
            const auto escapedKey = [this](const Held& h) {
                return std::string_view(text_).substr(h.keyBegin + h.keyLength + 1, h.escapedKeyLength - 2);
            };
            for (std::size_t i = base + 1; i < end; ++i) {
                if (!(escapedKey(held_[i]) < escapedKey(held_[i - 1]))) continue;
                const Held moving = held_[i];
                std::size_t j = i;
                for (; j > base && escapedKey(moving) < escapedKey(held_[j - 1]); --j) held_[j] = held_[j - 1];
                held_[j] = moving;
            }
        }
        writeHeld(base, end);
        releaseHeld(frames_.back());
        if (frames_.back().memberStarts.size() > 1) sortMembers(frames_.back());
    }
    Frame& frame = frames_.back();
    const bool empty = frame.count == 0;
    frames_.pop_back();
    if (!empty) newline(frames_.size());
    out_ += '}';
}

void Writer::endArray()
{
    if (frames_.empty() || frames_.back().isObject) throw std::logic_error("JSON writer: unbalanced array");
    const bool empty = frames_.back().count == 0;
    frames_.pop_back();
    if (!empty) newline(frames_.size());
    out_ += ']';
}

// Rewrites the members of the object being closed in key order. Each member's
// text runs from its start (just after the separating comma) to the next
// member's comma; nested objects were sorted when they closed.
void Writer::sortMembers(Frame& frame)
{
    struct Member {
        std::string_view key;
        std::size_t begin;
        std::size_t end;
    };
    const auto& starts = frame.memberStarts;
    std::vector<Member> members;
    members.reserve(starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] - 1 : out_.size();
        // The key is the first string of the member's text, after any indentation.
        const std::size_t quote = out_.find('"', starts[i]);
        std::size_t close = quote + 1;
        while (out_[close] != '"') close += out_[close] == '\\' ? 2 : 1;
        members.push_back({std::string_view(out_).substr(quote + 1, close - quote - 1), starts[i], end});
    }
    const auto byKey = [](const Member& a, const Member& b) { return a.key < b.key; };
    if (std::is_sorted(members.begin(), members.end(), byKey)) return;
    std::stable_sort(members.begin(), members.end(), byKey);

    std::string sorted;
    sorted.reserve(out_.size() - starts.front());
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i > 0) sorted += ',';
        sorted.append(out_, members[i].begin, members[i].end - members[i].begin);
    }
    out_.replace(starts.front(), out_.size() - starts.front(), sorted);
}

void Writer::value(std::string_view text)
{
    beforeValue();
    appendEscaped(out_, text);
}

void Writer::value(bool flag)
{
    beforeValue();
    out_ += flag ? "true" : "false";
}

void Writer::value(std::int64_t number)
{
    beforeValue();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    out_.append(buffer, result.ptr);
}

void Writer::value(std::uint64_t number)
{
    beforeValue();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    out_.append(buffer, result.ptr);
}

void Writer::value(double number)
{
    if (!std::isfinite(number)) {
        expectingValueAfterKey_ = false;
        throw EncodeError(path(), "cannot write a number that is not finite (NaN or infinity)");
    }
    beforeValue();
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    out_ += text;
    // Keep a float recognisable as one: 200.0, not 200.
    if (text.find_first_of(".e") == std::string_view::npos) out_ += ".0";
}

void Writer::null()
{
    beforeValue();
    out_ += "null";
}

std::string Writer::path() const
{
    std::string out;
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const Frame& frame = frames_[i];
        if (frame.isObject) {
            if (!out.empty()) out += '.';
            out += frame.currentKey;
        } else {
            // An enclosing array has already counted the element being written.
            const bool innermost = i + 1 == frames_.size();
            out += '[' + std::to_string(innermost ? frame.count : frame.count - 1) + ']';
        }
    }
    return out;
}

std::string Writer::take()
{
    if (!frames_.empty() || out_.empty() || !held_.empty())
        throw std::logic_error("JSON writer: the document is not complete");
    if (options_.pretty) out_ += '\n';
    return std::move(out_);
}

}  // namespace vantrel::json
