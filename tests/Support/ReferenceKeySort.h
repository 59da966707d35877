#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::test {

// The writer's earlier way to sort keys, kept as the reference its output is
// compared with: the text is written in the order the members are given, and
// each object's members are then put in order of their key as written
// (escaped, without quotes; repeated keys keep their order). A member's text
// runs from just after the comma before it to just before the comma after it,
// so its indentation moves with it, and the object's closing (its last line
// break and indentation, and the brace) stays where it is.
//
// Works on text of our own writer (compact or pretty), not on any JSON.
class ReferenceKeySort {
public:
    static std::string sorted(std::string_view text)
    {
        ReferenceKeySort sorter(text);
        std::string out = sorter.value();
        out.append(text.substr(sorter.at_));  // the pretty form's final line break
        return out;
    }

private:
    explicit ReferenceKeySort(std::string_view text) : text_(text) {}

    char peek() const
    {
        if (at_ >= text_.size()) throw std::runtime_error("reference key sort: text ends early");
        return text_[at_];
    }
    std::string whitespace()
    {
        const std::size_t from = at_;
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n')) ++at_;
        return std::string(text_.substr(from, at_ - from));
    }
    // A string, quotes included, as it stands in the text.
    std::string_view string()
    {
        const std::size_t from = at_++;
        while (peek() != '"') at_ += text_[at_] == '\\' ? 2 : 1;
        ++at_;
        return text_.substr(from, at_ - from);
    }

    std::string value()
    {
        switch (peek()) {
        case '{': return object();
        case '[': return array();
        case '"': return std::string(string());
        default: {
            const std::size_t from = at_;
            while (at_ < text_.size() && std::string_view(",]} \n").find(text_[at_]) == std::string_view::npos) ++at_;
            return std::string(text_.substr(from, at_ - from));
        }
        }
    }

    std::string array()
    {
        std::string out(1, text_[at_++]);
        out += whitespace();
        if (peek() == ']') return out + text_[at_++];
        for (;;) {
            out += value();
            out += whitespace();
            const char next = text_[at_++];
            out += next;
            if (next == ']') return out;
            out += whitespace();
        }
    }

    std::string object()
    {
        struct Member {
            std::string_view key;
            std::string text;
        };
        std::string out(1, text_[at_++]);
        std::vector<Member> members;
        std::string closing;
        for (;;) {
            std::string text = whitespace();
            if (peek() == '}') {  // an empty object
                closing = std::move(text);
                break;
            }
            const std::string_view key = string();
            text += key;
            text += whitespace();
            text += text_[at_++];  // the colon
            text += whitespace();
            text += value();
            members.push_back({key.substr(1, key.size() - 2), std::move(text)});
            closing = whitespace();
            if (peek() == '}') break;
            ++at_;  // the comma between members
        }
        ++at_;
        std::stable_sort(members.begin(), members.end(),
                         [](const Member& a, const Member& b) { return a.key < b.key; });
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (i > 0) out += ',';
            out += members[i].text;
        }
        return out + closing + '}';
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace vantrel::test
