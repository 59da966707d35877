#pragma once

#include "UI/Canvas/NodeCardLayout.h"

#include <QFont>
#include <QString>

#include <unordered_map>
#include <vector>

namespace vantrel {

// Card texts laid out as glyphs, once for each text, font and width: the
// cards of a graph repeat their titles, summaries and badges, and laying a
// text out costs far more than drawing its glyphs. Main thread only.
class CardTextCache {
public:
    // `text` in `font` on one line, or wrapped at word boundaries (anywhere
    // within a word that is too long) within `width` when it is wider.
    static NodeCardLayout::TextItem wrapped(const QString& text, const QFont& font, double width);
    // `text` in `font` on one line, however wide.
    static NodeCardLayout::TextItem line(const QString& text, const QFont& font);

    // A text to be wrapped, as `wrapped` takes it.
    struct Request {
        QString text;
        const QFont* font;
        double width;
    };
    // Lays out the texts not known yet, on worker threads as well as this
    // one, so that `wrapped` finds them: the first frame of a graph lays out
    // a title and summary of every card in view. A text in a font that a
    // worker cannot make the very same of is left for `wrapped`.
    static void prepare(const std::vector<Request>& texts);

    // Forgets every text (the fonts may have changed).
    static void clear();

private:
    struct Key {
        int font;
        double width;  // < 0: one line
        QString text;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };

    static CardTextCache& shared();
    int fontId(const QFont& font);
    const NodeCardLayout::TextItem& item(const QString& text, const QFont& font, double width);
    void layOutAll(const std::vector<Request>& texts);

    std::vector<QFont> fonts_;
    std::unordered_map<Key, NodeCardLayout::TextItem, KeyHash> items_;
};

}  // namespace vantrel
