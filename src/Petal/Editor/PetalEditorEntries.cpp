#include "Petal/Editor/PetalEditorEntries.h"

#include "Infrastructure/NotificationHub.h"
#include "Infrastructure/PetalGraphSession.h"
#include "Petal/Editor/PetalEditorController.h"
#include "Petal/Editor/PetalEntryList.h"
#include "Petal/Editor/PetalEntryTargets.h"
#include "Petal/Persistence/PetalGraphStore.h"

#include <algorithm>
#include <exception>

namespace vantrel {

void PetalEditorEntries::updateEntry(const Uuid& leafID, const Uuid& entryID,
                                     const std::function<void(PetalEntry&)>& mutate)
{
    editor_.editDraft([&](PetalDefinition& petal) {
        const auto leaf = std::find_if(petal.leaves.begin(), petal.leaves.end(),
                                       [&leafID](const PetalLeaf& l) { return l.id == leafID; });
        if (leaf != petal.leaves.end()) PetalEntryList::mutateEntry(leaf->module, entryID, mutate);
    });
}

std::optional<PetalEntry> PetalEditorEntries::entry(const Uuid& leafID, const Uuid& entryID) const
{
    if (!editor_.draft()) return std::nullopt;
    const auto& leaves = editor_.draft()->leaves;
    const auto leaf =
        std::find_if(leaves.begin(), leaves.end(), [&leafID](const PetalLeaf& l) { return l.id == leafID; });
    if (leaf == leaves.end()) return std::nullopt;
    const PetalEntry* found = PetalEntryList::storedEntry(leaf->module, entryID);
    return found ? std::optional<PetalEntry>(*found) : std::nullopt;
}

template <class Payload, class Change>
void PetalEditorEntries::editTarget(const Uuid& leafID, const Uuid& entryID, Change&& change)
{
    updateEntry(leafID, entryID, [&](PetalEntry& e) {
        if (Payload* payload = e.target.get<Payload>()) change(*payload, e);
    });
}

template <class Action, class Change>
void PetalEditorEntries::editAction(const Uuid& leafID, const Uuid& entryID, Change&& change)
{
    editTarget<OutputType>(leafID, entryID, [&](OutputType& output, PetalEntry&) {
        if (Action* action = output.get<Action>()) change(*action);
    });
}

void PetalEditorEntries::updateZoom(const Uuid& leafID, const Uuid& entryID,
                                    const std::function<void(PetalZoomToCursorConfig&)>& mutate)
{
    editTarget<PetalZoomToCursorConfig>(leafID, entryID,
                                        [&](PetalZoomToCursorConfig& lens, PetalEntry&) { mutate(lens); });
}

void PetalEditorEntries::setName(const Uuid& leafID, const Uuid& entryID, const std::string& name)
{
    updateEntry(leafID, entryID, [&](PetalEntry& e) { e.name = name; });
}

void PetalEditorEntries::setTargetKind(const Uuid& leafID, const Uuid& entryID, TargetKindUI kind)
{
    const PetalGraphStore& graphs = *editor_.services().graphs;
    updateEntry(leafID, entryID, [&](PetalEntry& e) { PetalEntryTargets::applyTargetKind(e, kind, graphs); });
}

void PetalEditorEntries::setOutputKind(const Uuid& leafID, const Uuid& entryID, OutputKindUI kind)
{
    editTarget<OutputType>(leafID, entryID,
                           [&](OutputType& output, PetalEntry&) { output = PetalEntryTargets::defaultOutput(kind); });
}

void PetalEditorEntries::setKeyCombo(const Uuid& leafID, const Uuid& entryID, const KeyCombo& combo)
{
    editTarget<OutputType>(leafID, entryID, [&](OutputType& output, PetalEntry&) { output = OutputType::Key{combo}; });
}

void PetalEditorEntries::setModifiers(const Uuid& leafID, const Uuid& entryID, std::uint64_t modifiers)
{
    editAction<OutputType::Key>(leafID, entryID, [&](OutputType::Key& key) { key.key.modifiers = modifiers; });
}

void PetalEditorEntries::setTypedText(const Uuid& leafID, const Uuid& entryID, const std::string& text)
{
    editAction<OutputType::TypeText>(leafID, entryID, [&](OutputType::TypeText& typed) { typed.text = text; });
}

void PetalEditorEntries::setFinderPath(const Uuid& leafID, const Uuid& entryID, const std::string& path)
{
    editAction<OutputType::OpenFinderPath>(leafID, entryID, [&](OutputType::OpenFinderPath& open) { open.path = path; });
}

void PetalEditorEntries::setFolderPath(const Uuid& leafID, const Uuid& entryID, const std::string& path)
{
    editTarget<PetalTarget::Folder>(leafID, entryID, [&](PetalTarget::Folder& folder, PetalEntry&) { folder.path = path; });
}

void PetalEditorEntries::setClipboardText(const Uuid& leafID, const Uuid& entryID, const std::string& text)
{
    editTarget<PetalTarget::Clipboard>(leafID, entryID, [&](PetalTarget::Clipboard& clip, PetalEntry&) { clip.text = text; });
}

void PetalEditorEntries::setClipboardPaste(const Uuid& leafID, const Uuid& entryID, bool paste)
{
    editTarget<PetalTarget::Clipboard>(leafID, entryID,
                                       [&](PetalTarget::Clipboard& clip, PetalEntry&) { clip.paste = paste; });
}

namespace {

// The id and name of an application target or a launch action; false for
// any other target.
template <class Change>
bool editApplication(PetalTarget& target, Change&& change)
{
    if (auto* app = target.get<PetalTarget::Application>()) {
        change(app->bundleIdentifier, app->appName);
        return true;
    }
    auto* output = target.get<OutputType>();
    auto* launch = output ? output->get<OutputType::LaunchApp>() : nullptr;
    if (launch) change(launch->bundleIdentifier, launch->appName);
    return launch != nullptr;
}

}  // namespace

void PetalEditorEntries::setApplicationIdentifier(const Uuid& leafID, const Uuid& entryID,
                                                  const std::string& bundleIdentifier,
                                                  const std::optional<std::string>& runningName)
{
    updateEntry(leafID, entryID, [&](PetalEntry& e) {
        editApplication(e.target, [&](std::string& bundle, std::string& name) {
            bundle = bundleIdentifier;
            if (runningName) name = *runningName;
        });
    });
}

void PetalEditorEntries::setApplicationName(const Uuid& leafID, const Uuid& entryID, const std::string& appName)
{
    updateEntry(leafID, entryID, [&](PetalEntry& e) {
        editApplication(e.target, [&](std::string&, std::string& name) { name = appName; });
    });
}

void PetalEditorEntries::setFlowName(const Uuid& leafID, const Uuid& entryID, const std::string& name)
{
    editTarget<PetalTarget::Flow>(leafID, entryID, [&](PetalTarget::Flow& flow, PetalEntry& e) {
        flow.id = e.id;
        flow.name = name;
        if (!name.empty()) e.name = name;
    });
}

void PetalEditorEntries::setScreenToolValue(const Uuid& leafID, const Uuid& entryID,
                                            PetalScreenToolSettings::Value value, double number)
{
    updateEntry(leafID, entryID, [&](PetalEntry& e) { PetalScreenToolSettings::set(e.target, value, number); });
}

void PetalEditorEntries::setScreenToolFlag(const Uuid& leafID, const Uuid& entryID, PetalScreenToolSettings::Flag flag,
                                           bool on)
{
    updateEntry(leafID, entryID, [&](PetalEntry& e) { PetalScreenToolSettings::set(e.target, flag, on); });
}

void PetalEditorEntries::setLensShape(const Uuid& leafID, const Uuid& entryID,
                                      PetalZoomToCursorConfig::LensShape shape)
{
    updateEntry(leafID, entryID, [&](PetalEntry& e) { PetalScreenToolSettings::setLensShape(e.target, shape); });
}

void PetalEditorEntries::setRingColor(const Uuid& leafID, const Uuid& entryID, const PetalColorRGB& color)
{
    updateEntry(leafID, entryID, [&](PetalEntry& e) { PetalScreenToolSettings::setRingColor(e.target, color); });
}

void PetalEditorEntries::setMarkColor(const Uuid& leafID, const Uuid& entryID, const PetalColorRGB& color)
{
    updateEntry(leafID, entryID, [&](PetalEntry& e) { PetalScreenToolSettings::setMarkColor(e.target, color); });
}

void PetalEditorEntries::openPetalGraph(const Uuid& leafID, const Uuid& entryID)
{
    const PetalEditorServices& services = editor_.services();
    updateEntry(leafID, entryID,
                [&](PetalEntry& e) { e.target = PetalEntryTargets::flowTarget(e, *services.graphs); });
    const std::optional<PetalEntry> linked = entry(leafID, entryID);
    if (!linked) return;  // the entry is gone: there is no graph to open

    const bool saved = editor_.saveDraft();
    try {
        services.graphs->loadOrCreate(linked->id, linked->name + " Graph");
    } catch (const std::exception& error) {
        editor_.setError(error.what());
        return;
    }
    PetalGraphSession::pendingEntryID() = linked->id;
    PetalGraphSession::pendingEntryName() = linked->name;
    NotificationHub& hub = services.notifications ? *services.notifications : NotificationHub::shared();
    hub.postOpenPetalGraph(PetalGraphOpenRequest::userInfo(linked->id, linked->name));
    // A draft that could not be written keeps its error: nothing here succeeded in full.
    if (!saved) return;
    editor_.setStatus("Opened Petal Graph");
    editor_.clearError();
}

}  // namespace vantrel
