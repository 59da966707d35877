#include "UI/Canvas/CardTextCache.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <climits>
#include <cmath>
#include <functional>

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
    return items_.emplace(std::move(key), std::move(item)).first->second;
}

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
