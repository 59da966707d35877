#pragma once

#include "Petal/Runtime/PetalPicture.h"

#include <QByteArray>
#include <QHash>

#include <functional>
#include <list>

class QPainterPath;

namespace vantrel {

struct PetalColorRGB;
struct PetalSkinRecipe;

// The finished skin pictures of every flower view, kept by what they were
// drawn from, so a frame composes cached pictures instead of blurring each
// leaf again. Process-wide, main thread only; the least recently used go
// first once the pictures pass the byte budget.
class PetalPictureCache {
public:
    // A key: every number, colour and outline a picture depends on.
    class Key {
    public:
        Key& add(double value);
        Key& add(int value);
        Key& add(const PetalColorRGB& color);
        Key& add(const QPainterPath& path);
        Key& add(const PetalSkinRecipe& recipe);
        Key& add(const QString& text);
        Key& add(const Key& other);
        const QByteArray& bytes() const { return bytes_; }

    private:
        QByteArray bytes_;
    };

    static PetalPictureCache& shared();
    explicit PetalPictureCache(qint64 byteBudget = 96ll * 1024 * 1024);

    // The picture for a key, drawn by `make` when there is none yet. A copy
    // (the image is shared), so later insertions cannot take it away.
    PetalPicture picture(const Key& key, const std::function<PetalPicture()>& make);
    // Keeps a picture drawn elsewhere (for example on a worker thread).
    void insert(const Key& key, PetalPicture picture);
    const PetalPicture* find(const Key& key);
    bool contains(const Key& key) const { return index_.contains(key.bytes()); }

    void clear();
    int count() const { return static_cast<int>(entries_.size()); }
    qint64 bytes() const { return bytes_; }  // of every kept image

private:
    struct Entry {
        QByteArray key;
        PetalPicture picture;
    };
    void trim();

    qint64 budget_;
    qint64 bytes_ = 0;
    std::list<Entry> entries_;  // most recent first
    QHash<QByteArray, std::list<Entry>::iterator> index_;
};

}  // namespace vantrel
