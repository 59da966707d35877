#include "Petal/Runtime/PetalTargetRunner.h"

#include "Actions/ActionExecutor.h"
#include "Core/ModifierFlags.h"
#include "Petal/Persistence/PetalGraphStore.h"
#include "Petal/Runtime/PetalScreenTools.h"
#include "Platform/Clipboard.h"

#include <QtGlobal>

#include <exception>
#include <string>

namespace vantrel {

namespace {

constexpr std::uint16_t vKeyCode = 9;

void perform(const OutputType& action)
{
    ActionExecutor::execute(action, {}, 0, std::nullopt);  // the senders report their own failures
}

}  // namespace

PetalTargetRunner::PetalTargetRunner(PetalGraphStore& graphs, Clipboard& clipboard, PetalScreenTools& tools)
    : graphs_(graphs), clipboard_(clipboard), tools_(tools)
{
}

bool PetalTargetRunner::runsAfterTeardown(const PetalTarget& target)
{
    const OutputType* output = target.get<OutputType>();
    return output && std::holds_alternative<OutputType::Key>(output->payload());
}

void PetalTargetRunner::run(const PetalEntry& entry) const
{
    using T = PetalTarget;
    std::visit(
        [&](const auto& payload) {
            using P = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<P, OutputType>) {
                perform(payload);
            } else if constexpr (std::is_same_v<P, T::Flow>) {
                runFlow(entry);
            } else if constexpr (std::is_same_v<P, T::Petal>) {
                qWarning("Nested Petals are deferred until Petal 1.1.");
            } else if constexpr (std::is_same_v<P, T::Clipboard>) {
                clipboard_.setPlainText(payload.text);
                if (payload.paste) perform(OutputType::Key{KeyCombo{vKeyCode, ModifierFlags::command}});
            } else if constexpr (std::is_same_v<P, T::Folder>) {
                perform(OutputType::OpenFinderPath{payload.path});
            } else if constexpr (std::is_same_v<P, T::Application>) {
                perform(OutputType::LaunchApp{payload.bundleIdentifier, payload.appName});
            } else if constexpr (std::is_same_v<P, PetalCursorHighlightConfig>) {
                tools_.toggleCursorHighlight(payload);
            } else if constexpr (std::is_same_v<P, PetalZoomToCursorConfig>) {
                tools_.toggleZoomToCursor(payload);
            } else {
                static_assert(std::is_same_v<P, PetalAnnotateConfig>);
                tools_.toggleAnnotation(payload);
            }
        },
        entry.target.payload());
}

// The graph is the one stored under the entry's id, which is what the
// entry's graph window edits; the path a Petal file carries is never
// followed, so a shared Petal cannot point the runner at another file.
void PetalTargetRunner::runFlow(const PetalEntry& entry) const
{
    std::string firstFailure;
    try {
        PetalGraphStore::executeActions(graphs_.load(entry.id));
        return;
    } catch (const std::exception& error) {
        firstFailure = error.what();
    }
    try {
        PetalGraphStore::executeActions(graphs_.loadOrCreate(entry.id, "Petal Entry Graph"));
    } catch (const std::exception&) {
        qWarning("Petal flow execute failed: %s", firstFailure.c_str());
    }
}

}  // namespace vantrel
