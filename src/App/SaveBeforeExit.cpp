#include "App/SaveBeforeExit.h"

#include <cstdlib>
#include <thread>

namespace vantrel {

namespace {

struct Armed {
    std::function<void()> save;
    std::thread::id thread;
};

Armed armed;
// The owner, so that an earlier one's destruction leaves a later one armed.
const SaveBeforeExit* owner = nullptr;

}  // namespace

SaveBeforeExit::SaveBeforeExit(std::function<void()> save)
{
    // Registered as late as possible: the exit handlers run in reverse, so
    // this one comes before the statics made earlier (the stores the save
    // writes through) are destroyed.
    static const bool registered = std::atexit(&SaveBeforeExit::runAtExit) == 0;
    (void)registered;
    armed = {std::move(save), std::this_thread::get_id()};
    owner = this;
}

SaveBeforeExit::~SaveBeforeExit()
{
    if (owner == this) disarm();
}

void SaveBeforeExit::disarm()
{
    armed = {};
    owner = nullptr;
}

void SaveBeforeExit::runAtExit()
{
    if (!armed.save || armed.thread != std::this_thread::get_id()) return;
    const std::function<void()> save = std::move(armed.save);
    armed = {};
    owner = nullptr;
    try {
        save();
    } catch (...) {
        // The process is ending either way; an exception leaving an exit
        // handler would abort it. What was not saved stays as it was on disk.
    }
}

}  // namespace vantrel
