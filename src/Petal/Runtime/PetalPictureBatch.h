#pragma once

#include "Petal/Runtime/PetalPicture.h"
#include "Petal/Runtime/PetalPictureCache.h"

#include <QHash>

#include <functional>
#include <memory>
#include <vector>

namespace vantrel {

// The pictures one frame needs: those in the cache at once, the rest drawn
// together on the worker threads (each picture is independent and its
// drawing pure), then kept in the cache. A frame asks for everything first,
// draws the missing pictures, and only then paints.
class PetalPictureBatch {
public:
    using Slot = std::shared_ptr<const PetalPicture>;

    explicit PetalPictureBatch(PetalPictureCache& cache) : cache_(cache) {}

    // The picture for a key; filled now when cached, else after `render()`.
    // `make` runs on another thread: it must own what it reads.
    Slot request(const PetalPictureCache::Key& key, std::function<PetalPicture()> make);
    // Draws every missing picture and keeps them in the cache.
    void render();

private:
    struct Job {
        PetalPictureCache::Key key;
        std::function<PetalPicture()> make;
        std::shared_ptr<PetalPicture> picture;
    };

    PetalPictureCache& cache_;
    std::vector<Job> jobs_;
    QHash<QByteArray, std::size_t> queued_;
};

}  // namespace vantrel
