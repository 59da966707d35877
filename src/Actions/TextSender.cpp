#include "Actions/TextSender.h"

#include "Actions/SenderClock.h"
#include "Core/CountedNoun.h"
#include "Platform/ConsoleLog.h"
#include "Platform/InputEventPoster.h"
#include "Platform/Platform.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace vantrel {

std::optional<ActionExecutionError> TextSender::fire(const std::string& text, std::int64_t intervalMilliseconds)
{
    InputEventPoster& poster = Platform::inputPoster();
    SenderClock& clock = SenderClock::shared();

    if (!poster.isTrusted()) {
        ConsoleLog::write("❌ TextSender: Input cannot be sent: XTEST is not available");
        return ActionExecutionError::accessibilityPermissionDenied();
    }
    if (!poster.eventSourceAvailable()) return ActionExecutionError::eventCreationFailed("eventSource");

    const std::chrono::milliseconds pause{std::clamp<std::int64_t>(intervalMilliseconds, 0, maximumIntervalMilliseconds)};
    const QString characters = QString::fromStdString(text);
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, characters);
    int count = 0;
    qsizetype start = 0;
    for (qsizetype end = boundaries.toNextBoundary(); end != -1 && end > start; end = boundaries.toNextBoundary()) {
        if (!poster.postCharacter(characters.mid(start, end - start)))
            return ActionExecutionError::eventCreationFailed("unicodeKeyEvent");
        ++count;
        start = end;
        if (intervalMilliseconds > 0) clock.sleep(pause);
    }

    ConsoleLog::write("⌨️ TextSender: Typed " + countedNoun(static_cast<std::size_t>(count), "character", "characters"));
    return std::nullopt;
}

}  // namespace vantrel
