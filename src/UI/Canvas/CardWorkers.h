#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace vantrel {

// Jobs 0 … count − 1, each done once, on this thread and on the canvas's
// worker threads. `here` does the jobs this thread takes. `worker` runs on a
// worker thread before the first job it takes and returns that thread's job
// function: fonts belong to the thread that made them, so a worker sets up
// its own. This thread takes jobs too, from `finish`: on a busy machine,
// where workers start late, it does them all itself.
class CardWorkers {
public:
    // A job function for one thread: called with the index of each job it takes.
    using Jobs = std::function<void(std::size_t)>;

    // Starts the workers; each is given `perHelper` jobs or more, as a few
    // jobs cost less done here than handed over. With `perHelper` 0 every
    // job may go to a worker: work this thread would otherwise wait for
    // while it paints something else.
    CardWorkers(std::size_t count, std::size_t perHelper, Jobs here, std::function<Jobs()> worker);
    ~CardWorkers() { finish(); }
    CardWorkers(const CardWorkers&) = delete;
    CardWorkers& operator=(const CardWorkers&) = delete;

    // Does the jobs left on this thread and returns when all are done.
    void finish();

    // Both at once.
    static void share(std::size_t count, std::size_t perHelper, Jobs here, std::function<Jobs()> worker)
    {
        CardWorkers(count, perHelper, std::move(here), std::move(worker)).finish();
    }

private:
    struct State;
    Jobs here_;
    std::shared_ptr<State> state_;  // none while nothing is left to do
    std::size_t count_ = 0;
};

}  // namespace vantrel
