#include "UI/Canvas/CardTextCache.h"

#include "UI/Canvas/CardWorkers.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <QTextLayout>

#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>

namespace vantrel {

namespace {

// Beyond these the cache starts over: a graph shows far fewer texts.
constexpr std::size_t maxItems = 8192;
constexpr std::size_t maxFonts = 16;

// The widest line Qt's text layout knows: a line that never wraps.
constexpr double unboundedWidth = INT_MAX / 256;

// Lays the text out line by line as static text does: leading included,
// `lineWidth` wide, the size being the layout's bounding rectangle.
NodeCardLayout::TextItem layOut(const QString& text, const QFont& font, const QTextOption& option, double lineWidth)
{
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    double height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, height));
        height += line.height();
        if (line.leading() < 0) height += std::ceil(line.leading());
    }
    layout.endLayout();
    NodeCardLayout::TextItem item;
    item.glyphs = layout.glyphRuns();
    item.size = layout.boundingRect().size();
    return item;
}

// Whether one line of the text is as wide as the text's advance: no line
// breaks or control characters, and no white space at its end (which counts
// for the advance but not for the line's width).
bool isPlain(const QString& text)
{
    if (text.isEmpty() || text.back().isSpace()) return false;
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator || c.unicode() == 0x9C)
            return false;
    return true;
}

// `text` in `font`, wrapped within `width` when it is wider (one line when
// `width` < 0).
NodeCardLayout::TextItem make(const QString& text, const QFont& font, double width)
{
    QTextOption option;
    if (width >= 0) option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A text wider than `width` wraps within it; any other is one line as
    // wide as it needs. Laid out on one line first, a plain text's width is
    // known without shaping it twice.
    NodeCardLayout::TextItem item = layOut(text, font, option, unboundedWidth);
    if (width >= 0) {
        const double advance = isPlain(text) ? item.size.width() : QFontMetricsF(font).horizontalAdvance(text);
        if (advance > width) item = layOut(text, font, option, width);
    }
    return item;
}

}  // namespace

std::size_t CardTextCache::KeyHash::operator()(const Key& key) const noexcept
{
    return qHash(key.text, static_cast<std::size_t>(key.font) * 31 + std::hash<double>()(key.width));
}

CardTextCache& CardTextCache::shared()
{
    static CardTextCache cache;
    return cache;
}

int CardTextCache::fontId(const QFont& font)
{
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        if (fonts_[i] == font) return static_cast<int>(i);
    if (fonts_.size() == maxFonts) {
        fonts_.clear();
        items_.clear();
    }
    fonts_.push_back(font);
    return static_cast<int>(fonts_.size() - 1);
}

const NodeCardLayout::TextItem& CardTextCache::item(const QString& text, const QFont& font, double width)
{
    Key key{fontId(font), width, text};
    if (const auto it = items_.find(key); it != items_.end()) return it->second;
    if (items_.size() == maxItems) items_.clear();
    return items_.emplace(std::move(key), make(text, font, width)).first->second;
}

void CardTextCache::layOutAll(const std::vector<Request>& texts)
{
    // The texts not known yet, each once, and for each font a description
    // that gives a worker the very same font: this thread, asked for the
    // font described, answers with the same face, size and rendering.
    struct Font {
        bool checked = false;
        QString description;  // empty: none found
        QRawFont here;        // the font's glyphs as laid out on this thread
    };
    std::vector<Font> fonts;
    std::vector<Key> missing;
    std::unordered_set<Key, KeyHash> asked;
    for (const Request& request : texts) {
        const std::size_t known = fonts_.size();
        Key key{fontId(*request.font), std::max(0.0, request.width), request.text};
        if (fonts_.size() < known) return;  // the cache started over: the keys so far are void
        if (items_.contains(key) || !asked.insert(key).second) continue;
        if (static_cast<std::size_t>(key.font) >= fonts.size()) fonts.resize(key.font + 1);
        Font& font = fonts[key.font];
        if (!font.checked) {
            font.checked = true;
            font.here = QRawFont::fromFont(fonts_[key.font]);
            const QString description = fonts_[key.font].toString();
            QFont made;
            if (made.fromString(description) && QRawFont::fromFont(made) == font.here) font.description = description;
        }
        if (!font.description.isEmpty()) missing.push_back(std::move(key));
    }
    if (missing.empty()) return;
    std::vector<std::optional<NodeCardLayout::TextItem>> made(missing.size());
    const auto here = [&](std::size_t i) { made[i] = make(missing[i].text, fonts_[missing[i].font], missing[i].width); };
    const auto worker = [&]() -> CardWorkers::Jobs {
        // This worker's own fonts; glyphs laid out in them are handed back
        // in this thread's, which give the same glyphs.
        auto local = std::make_shared<std::vector<std::pair<QFont, QRawFont>>>(fonts.size());
        for (std::size_t f = 0; f < fonts.size(); ++f) {
            if (fonts[f].description.isEmpty()) continue;
            QFont font;
            font.fromString(fonts[f].description);
            (*local)[f] = {font, QRawFont::fromFont(font)};
        }
        return [&, local](std::size_t i) {
            const auto& [font, raw] = (*local)[missing[i].font];
            NodeCardLayout::TextItem item = make(missing[i].text, font, missing[i].width);
            for (QGlyphRun& run : item.glyphs) {
                if (run.rawFont() != raw) return;  // a fallback font: left for this thread
                run.setRawFont(fonts[missing[i].font].here);
            }
            made[i] = std::move(item);
        };
    };
    CardWorkers::share(missing.size(), 16, here, worker);
    for (std::size_t i = 0; i < missing.size(); ++i) {
        if (!made[i]) continue;
        if (items_.size() == maxItems) items_.clear();
        items_.emplace(std::move(missing[i]), std::move(*made[i]));
    }
}

void CardTextCache::prepare(const std::vector<Request>& texts) { shared().layOutAll(texts); }

NodeCardLayout::TextItem CardTextCache::wrapped(const QString& text, const QFont& font, double width)
{
    return shared().item(text, font, std::max(0.0, width));
}

NodeCardLayout::TextItem CardTextCache::line(const QString& text, const QFont& font)
{
    return shared().item(text, font, -1);
}

void CardTextCache::clear()
{
    CardTextCache& cache = shared();
    cache.fonts_.clear();
    cache.items_.clear();
}

}  // namespace vantrel
