#include "Petal/Editor/PetalEntryList.h"

#include "Core/CountedNoun.h"
#include "Petal/Editor/PetalEntryTargets.h"
#include "Petal/Editor/PetalScreenToolSettings.h"
#include "Platform/KeyNames.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace vantrel::PetalEntryList {

namespace {

// The first `count` characters as a reader sees them (a letter with its
// accents, an emoji of several code points, is one).
std::string firstCharacters(const std::string& text, int count)
{
    const QString whole = QString::fromStdString(text);
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, whole);
    int seen = 0;
    qsizetype end = 0;
    while (seen < count) {
        const qsizetype next = boundaries.toNextBoundary();
        if (next < 0) return text;
        end = next;
        ++seen;
    }
    return whole.left(end).toStdString();
}

}  // namespace

std::string countText(std::size_t count)
{
    return countedNoun(count, "action", "actions");
}

bool canAddEntry(ModuleKindUI kind) { return kind != ModuleKindUI::empty && kind != ModuleKindUI::cursorHighlight; }

int listHeight(std::size_t count)
{
    return static_cast<int>(std::clamp<std::size_t>(count * 54, 82, 240));
}

std::string targetSummary(const PetalTarget& target)
{
    switch (target.kind()) {
    case PetalTarget::Kind::output: {
        const auto* key = target.get<OutputType>()->get<OutputType::Key>();
        return key ? KeyNames::combination(key->key.modifiers, key->key.keyCode).toStdString() : "Vantrel action";
    }
    case PetalTarget::Kind::flow: return target.get<PetalTarget::Flow>()->name;
    case PetalTarget::Kind::petal: return "Nested Petal";
    case PetalTarget::Kind::clipboard: return firstCharacters(target.get<PetalTarget::Clipboard>()->text, 40);
    case PetalTarget::Kind::folder: return target.get<PetalTarget::Folder>()->path;
    case PetalTarget::Kind::application: {
        const std::string& name = target.get<PetalTarget::Application>()->appName;
        return name.empty() ? "App" : name;
    }
    case PetalTarget::Kind::cursorHighlight: {
        const auto* ring = target.get<PetalCursorHighlightConfig>();
        return "Cursor ring · " + PetalScreenToolSettings::wholeText(ring->diameter) + "px · "
               + PetalScreenToolSettings::secondsText(ring->durationSeconds);
    }
    case PetalTarget::Kind::zoomToCursor:
        return "Zoom lens · " + PetalScreenToolSettings::magnificationText(target.get<PetalZoomToCursorConfig>()->magnification);
    case PetalTarget::Kind::annotate:
        return "Annotate · " + std::string(PetalAnnotateConfig::toolName(target.get<PetalAnnotateConfig>()->defaultTool));
    }
    return {};
}

std::optional<PetalEntry> selectedEntry(const PetalModule& module, const std::optional<Uuid>& selectedID)
{
    const std::vector<PetalEntry> listed = module.entries();
    if (listed.empty()) return std::nullopt;
    if (selectedID) {
        for (const PetalEntry& entry : listed)
            if (entry.id == *selectedID) return entry;
    }
    return listed.front();
}

PetalEntry newEntry(ModuleKindUI kind, const PetalGraphStore& graphs)
{
    if (kind == ModuleKindUI::keyCommand) return PetalEntry{.name = "Key", .target = OutputType(OutputType::Key{})};
    PetalEntry entry{.name = "New Entry", .target = PetalTarget::Folder{"~/Documents"}};
    if (kind == ModuleKindUI::flowGraph) entry.target = PetalEntryTargets::flowTarget(entry, graphs);
    return entry;
}

PetalModule withEntryAdded(const PetalModule& module, PetalEntry added, const PetalGraphStore& graphs)
{
    if (const auto* single = module.get<PetalModule::SingleAction>()) {
        PetalEntry first = single->entry;
        if (first.target.kind() == PetalTarget::Kind::flow) {
            first.target = PetalEntryTargets::flowTarget(first, graphs);
            added.target = PetalEntryTargets::flowTarget(added, graphs);
            return PetalModule::FlowCollection{{std::move(first), std::move(added)}, true};
        }
        return PetalModule::ActionCollection{{std::move(first), std::move(added)}, true};
    }
    PetalModule changed = module;
    if (std::vector<PetalEntry>* entries = changed.collectionEntries()) {
        if (changed.kind() == PetalModule::Kind::flowCollection)
            added.target = PetalEntryTargets::flowTarget(added, graphs);
        entries->push_back(std::move(added));
        return changed;
    }
    if (module.kind() == PetalModule::Kind::empty) return PetalModule::SingleAction{std::move(added)};
    return module;  // a nested Petal
}

PetalModule withoutEntry(const PetalModule& module, const Uuid& entryID)
{
    if (const auto* single = module.get<PetalModule::SingleAction>())
        return single->entry.id == entryID ? PetalModule(PetalModule::Empty{}) : module;
    PetalModule changed = module;
    if (std::vector<PetalEntry>* entries = changed.collectionEntries()) {
        std::erase_if(*entries, [&entryID](const PetalEntry& entry) { return entry.id == entryID; });
        if (entries->empty()) return PetalModule::Empty{};
    }
    return changed;
}

PetalModule withEntriesMoved(const PetalModule& module, const std::set<int>& sources, int destination)
{
    PetalModule changed = module;
    std::vector<PetalEntry>* entries = changed.collectionEntries();
    if (!entries) return module;

    // Where each listed (enabled) entry is stored.
    std::vector<std::size_t> stored;
    for (std::size_t i = 0; i < entries->size(); ++i)
        if ((*entries)[i].enabled) stored.push_back(i);
    const int listed = static_cast<int>(stored.size());

    std::vector<bool> moving(entries->size(), false);
    for (int source : sources)
        if (source >= 0 && source < listed) moving[stored[static_cast<std::size_t>(source)]] = true;
    // In front of the listed entry at the destination; past the end of the
    // list means just after the last listed entry, so disabled entries
    // stored behind it stay behind it.
    std::size_t before = entries->size();
    if (destination >= 0 && destination < listed)
        before = stored[static_cast<std::size_t>(destination)];
    else if (destination >= listed && listed > 0)
        before = stored.back() + 1;

    std::vector<PetalEntry> kept;
    std::vector<PetalEntry> moved;
    std::size_t insertAt = 0;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        if (moving[i]) {
            moved.push_back(std::move((*entries)[i]));
        } else {
            if (i < before) ++insertAt;
            kept.push_back(std::move((*entries)[i]));
        }
    }
    kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(insertAt), std::make_move_iterator(moved.begin()),
                std::make_move_iterator(moved.end()));
    *entries = std::move(kept);
    return changed;
}

const PetalEntry* storedEntry(const PetalModule& module, const Uuid& entryID)
{
    if (const auto* single = module.get<PetalModule::SingleAction>())
        return single->entry.id == entryID ? &single->entry : nullptr;
    if (const std::vector<PetalEntry>* entries = module.collectionEntries()) {
        const auto found = std::find_if(entries->begin(), entries->end(),
                                        [&entryID](const PetalEntry& entry) { return entry.id == entryID; });
        if (found != entries->end()) return &*found;
    }
    return nullptr;
}

bool mutateEntry(PetalModule& module, const Uuid& entryID, const std::function<void(PetalEntry&)>& mutate)
{
    if (auto* single = module.get<PetalModule::SingleAction>()) {
        if (single->entry.id != entryID) return false;
        mutate(single->entry);
        return true;
    }
    bool found = false;
    if (std::vector<PetalEntry>* entries = module.collectionEntries()) {
        for (PetalEntry& entry : *entries) {
            if (entry.id != entryID) continue;
            mutate(entry);
            found = true;
        }
    }
    return found;
}

}  // namespace vantrel::PetalEntryList
