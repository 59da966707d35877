#include "Platform/ConsoleLog.h"

#include <cstdio>
#include <utility>

namespace vantrel {

namespace {
ConsoleLog::Sink& currentSink()
{
    static ConsoleLog::Sink sink;
    return sink;
}
}  // namespace

void ConsoleLog::write(std::string_view line)
{
    if (const Sink& sink = currentSink()) {
        sink(std::string(line));
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

ConsoleLog::Sink ConsoleLog::setSink(Sink sink)
{
    return std::exchange(currentSink(), std::move(sink));
}

}  // namespace vantrel
