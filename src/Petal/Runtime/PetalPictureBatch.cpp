#include "Petal/Runtime/PetalPictureBatch.h"

#include <QtConcurrent/QtConcurrentMap>

namespace vantrel {

PetalPictureBatch::Slot PetalPictureBatch::request(const PetalPictureCache::Key& key, std::function<PetalPicture()> make)
{
    if (const PetalPicture* cached = cache_.find(key)) return std::make_shared<const PetalPicture>(*cached);
    if (const auto it = queued_.find(key.bytes()); it != queued_.end()) return jobs_[it.value()].picture;
    auto picture = std::make_shared<PetalPicture>();
    queued_.insert(key.bytes(), jobs_.size());
    jobs_.push_back({key, std::move(make), picture});
    return picture;
}

void PetalPictureBatch::render()
{
    if (jobs_.size() == 1)
        *jobs_.front().picture = jobs_.front().make();
    else if (!jobs_.empty())
        QtConcurrent::blockingMap(jobs_, [](Job& job) { *job.picture = job.make(); });
    for (Job& job : jobs_) cache_.insert(job.key, *job.picture);
    jobs_.clear();
    queued_.clear();
}

}  // namespace vantrel
