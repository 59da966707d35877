#include "Petal/Runtime/PetalPictureCache.h"

#include "Petal/Runtime/PetalSkinRecipe.h"

#include <QPainterPath>

namespace vantrel {

PetalPictureCache::Key& PetalPictureCache::Key::add(double value)
{
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    return *this;
}

PetalPictureCache::Key& PetalPictureCache::Key::add(int value)
{
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    return *this;
}

PetalPictureCache::Key& PetalPictureCache::Key::add(const PetalColorRGB& color)
{
    return add(color.red).add(color.green).add(color.blue).add(color.opacity);
}

PetalPictureCache::Key& PetalPictureCache::Key::add(const QPainterPath& path)
{
    add(path.elementCount());
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        add(static_cast<int>(e.type)).add(e.x).add(e.y);
    }
    return *this;
}

PetalPictureCache::Key& PetalPictureCache::Key::add(const QString& text)
{
    add(static_cast<int>(text.size()));
    bytes_.append(reinterpret_cast<const char*>(text.constData()), text.size() * static_cast<qsizetype>(sizeof(QChar)));
    return *this;
}

PetalPictureCache::Key& PetalPictureCache::Key::add(const Key& other)
{
    add(static_cast<int>(other.bytes_.size()));
    bytes_.append(other.bytes_);
    return *this;
}

PetalPictureCache::Key& PetalPictureCache::Key::add(const PetalSkinRecipe& recipe)
{
    auto addShadows = [this](const std::vector<PetalSkinShadow>& shadows) {
        add(static_cast<int>(shadows.size()));
        for (const PetalSkinShadow& s : shadows) add(s.color).add(s.radius).add(s.x).add(s.y);
    };
    add(static_cast<int>(recipe.layers.size()));
    for (const PetalSkinLayer& l : recipe.layers) {
        add(static_cast<int>(l.kind)).add(static_cast<int>(l.paint.kind)).add(l.paint.color);
        const PetalSkinGradient& g = l.paint.gradient;
        add(static_cast<int>(g.kind)).add(g.start.x()).add(g.start.y()).add(g.end.x()).add(g.end.y());
        add(g.center.x()).add(g.center.y()).add(g.startRadius).add(g.endRadius).add(static_cast<int>(g.colors.size()));
        for (const PetalColorRGB& c : g.colors) add(c);
        add(l.width).add(static_cast<int>(l.dash.size()));
        for (double d : l.dash) add(d);
        add(l.blur).add(l.scale).add(l.inset).add(static_cast<int>(l.pattern)).add(l.patternSize).add(l.patternColor);
        addShadows(l.shadows);
    }
    addShadows(recipe.shadows);
    return add(recipe.blur).add(recipe.opacity);
}

PetalPictureCache& PetalPictureCache::shared()
{
    static PetalPictureCache cache;
    return cache;
}

PetalPictureCache::PetalPictureCache(qint64 byteBudget) : budget_(byteBudget) {}

const PetalPicture* PetalPictureCache::find(const Key& key)
{
    const auto it = index_.find(key.bytes());
    if (it == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, it.value());
    return &entries_.front().picture;
}

PetalPicture PetalPictureCache::picture(const Key& key, const std::function<PetalPicture()>& make)
{
    if (const PetalPicture* found = find(key)) return *found;
    insert(key, make());
    return entries_.front().picture;
}

void PetalPictureCache::insert(const Key& key, PetalPicture picture)
{
    if (const auto it = index_.find(key.bytes()); it != index_.end()) {
        bytes_ -= it.value()->picture.bytes();
        entries_.erase(it.value());
        index_.erase(it);
    }
    bytes_ += picture.bytes();
    entries_.push_front({key.bytes(), std::move(picture)});
    index_.insert(key.bytes(), entries_.begin());
    trim();
}

void PetalPictureCache::trim()
{
    // The newest picture always stays, however large.
    while (bytes_ > budget_ && entries_.size() > 1) {
        bytes_ -= entries_.back().picture.bytes();
        index_.remove(entries_.back().key);
        entries_.pop_back();
    }
}

void PetalPictureCache::clear()
{
    entries_.clear();
    index_.clear();
    bytes_ = 0;
}

}  // namespace vantrel
