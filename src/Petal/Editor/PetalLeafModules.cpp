#include "Petal/Editor/PetalLeafModules.h"

#include "Core/StartingApplications.h"
#include "Petal/Editor/PetalEntryTargets.h"
#include "Petal/Runtime/PetalDirectionalSplitLayout.h"

#include <sstream>

namespace vantrel::PetalLeafModules {

namespace {

using Kind = PetalModule::Kind;

PetalEntry newEntry(std::string name, PetalTarget target, std::optional<std::string> symbol = std::nullopt)
{
    return PetalEntry{.name = std::move(name), .symbolName = std::move(symbol), .target = std::move(target)};
}

// A new entry for a screen tool: the tool's own name, symbol and settings.
PetalEntry newScreenToolEntry(TargetKindUI tool, const PetalGraphStore& graphs)
{
    PetalEntry entry = newEntry("", PetalTarget::Folder{});
    PetalEntryTargets::applyTargetKind(entry, tool, graphs);
    return entry;
}

// A single screen-tool entry: the first current entry when it already runs
// that tool, else a new one.
PetalModule screenToolModule(TargetKindUI tool, const std::vector<PetalEntry>& current,
                             const PetalGraphStore& graphs)
{
    if (!current.empty() && PetalEntryTargets::targetKind(current.front().target) == tool)
        return PetalModule::SingleAction{current.front()};
    return PetalModule::SingleAction{newScreenToolEntry(tool, graphs)};
}

PetalModule collectionOr(Kind kind, const std::vector<PetalEntry>& current, PetalEntry fallback)
{
    return PetalModule::collection(kind, current.empty() ? std::vector<PetalEntry>{std::move(fallback)} : current);
}

bool holdsKey(const PetalEntry& entry)
{
    const auto* output = entry.target.get<OutputType>();
    return output && output->kind() == OutputType::Case::key;
}

PetalModule flowModule(std::vector<PetalEntry> entries, const PetalGraphStore& graphs)
{
    if (entries.empty()) {
        PetalEntry flow = newEntry("Flow", PetalTarget::Folder{});
        flow.target = PetalEntryTargets::flowTarget(flow, graphs);
        return PetalModule::SingleAction{std::move(flow)};
    }
    for (PetalEntry& entry : entries) entry.target = PetalEntryTargets::flowTarget(entry, graphs);
    if (entries.size() == 1) return PetalModule::SingleAction{std::move(entries.front())};
    return PetalModule::FlowCollection{std::move(entries), true};
}

}  // namespace

ModuleKindUI moduleKind(const PetalModule& module)
{
    switch (module.kind()) {
    case Kind::singleAction:
        switch (PetalEntryTargets::targetKind(module.get<PetalModule::SingleAction>()->entry.target)) {
        case TargetKindUI::key: return ModuleKindUI::keyCommand;
        case TargetKindUI::cursorHighlight: return ModuleKindUI::cursorHighlight;
        case TargetKindUI::zoomToCursor: return ModuleKindUI::zoomToCursor;
        case TargetKindUI::annotate: return ModuleKindUI::annotate;
        case TargetKindUI::flow: return ModuleKindUI::flowGraph;
        default: return ModuleKindUI::singleAction;
        }
    case Kind::actionCollection: return ModuleKindUI::actionCollection;
    case Kind::clipboardCollection: return ModuleKindUI::clipboard;
    case Kind::folderCollection: return ModuleKindUI::folder;
    case Kind::applicationCollection: return ModuleKindUI::application;
    case Kind::flowCollection: return ModuleKindUI::flowGraph;
    case Kind::nestedPetal:
    case Kind::empty: return ModuleKindUI::empty;
    }
    return ModuleKindUI::empty;
}

PetalModule moduleFor(ModuleKindUI kind, const std::vector<PetalEntry>& current, const PetalGraphStore& graphs)
{
    switch (kind) {
    case ModuleKindUI::empty: return PetalModule::Empty{};
    case ModuleKindUI::singleAction:
        return PetalModule::SingleAction{current.empty() ? newEntry("Action", PetalTarget::Folder{"~/Downloads"})
                                                         : current.front()};
    case ModuleKindUI::actionCollection:
        return collectionOr(Kind::actionCollection, current,
                            newEntry("Action", OutputType(OutputType::OpenFinderPath{"~/Downloads"})));
    case ModuleKindUI::keyCommand: {
        if (current.empty()) return PetalModule::SingleAction{newEntry("Key", OutputType(OutputType::Key{}))};
        PetalEntry first = current.front();
        if (!holdsKey(first)) first.target = OutputType(OutputType::Key{});
        return PetalModule::SingleAction{std::move(first)};
    }
    case ModuleKindUI::cursorHighlight: return screenToolModule(TargetKindUI::cursorHighlight, current, graphs);
    case ModuleKindUI::zoomToCursor: return screenToolModule(TargetKindUI::zoomToCursor, current, graphs);
    case ModuleKindUI::annotate: return screenToolModule(TargetKindUI::annotate, current, graphs);
    case ModuleKindUI::clipboard:
        return collectionOr(Kind::clipboardCollection, current,
                            newEntry("Snippet", PetalTarget::Clipboard{"Hello", false}));
    case ModuleKindUI::folder:
        return collectionOr(Kind::folderCollection, current, newEntry("Downloads", PetalTarget::Folder{"~/Downloads"}));
    case ModuleKindUI::application: {
        const NamedApplication browser = StartingApplications::current().webBrowser;
        return collectionOr(Kind::applicationCollection, current,
                            newEntry(browser.nameOr(StartingApplications::webBrowserTitle),
                                     PetalTarget::Application{browser.id, browser.name}));
    }
    case ModuleKindUI::flowGraph: return flowModule(current, graphs);
    }
    return PetalModule::Empty{};
}

bool directionalSplitFits(std::size_t entryCount)
{
    return PetalDirectionalSplitLayout::isSupported(static_cast<int>(entryCount));
}

bool acceptsSelectionStyle(PetalEntrySelectionStyle style, std::size_t entryCount)
{
    return style == PetalEntrySelectionStyle::scroll || directionalSplitFits(entryCount);
}

bool selectionStyleWarns(PetalEntrySelectionStyle style, std::size_t entryCount)
{
    return !acceptsSelectionStyle(style, entryCount);
}

std::string selectionStyleHelp(PetalEntrySelectionStyle style, std::size_t entryCount)
{
    if (style == PetalEntrySelectionStyle::directionalSplit) {
        if (!directionalSplitFits(entryCount))
            return "Directional Split requires 2–6 enabled actions. Runtime will use scrolling.";
        std::ostringstream text;
        text << "Hover for " << PetalDirectionalSplitLayout::hoverDwellSeconds
             << " seconds, then move toward one of the " << entryCount << " child leaves.";
        return text.str();
    }
    return entryCount < 2 ? "This leaf runs its single action directly."
                          : "Hover the leaf and scroll to cycle through its actions.";
}

}  // namespace vantrel::PetalLeafModules
